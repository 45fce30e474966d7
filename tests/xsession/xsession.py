"""A private X server (Xvfb) for a test, with helpers to wait by polling."""
import os
import shutil
import subprocess
import sys
import tempfile
import time


def missing(reason):
    """Ends the test as failed: what it needs is missing, and tools/install-deps.sh brings it."""
    print("FAIL: " + reason + " (tools/install-deps.sh installs it)")
    sys.exit(1)


def need(*programs):
    absent = [p for p in programs if not shutil.which(p)]
    if absent:
        missing("not installed: " + ", ".join(absent))


def waitfor(what, check, timeout=20.0, state=None):
    """Polls check() until it returns a true value, which is returned; fails after timeout,
    saying what state() gives then."""
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what +
                                 (": " + str(state()) if state else ""))
        time.sleep(0.05)


class Xvfb:
    """Starts Xvfb on a free display number; DISPLAY is set for this process and children."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.process.kill()
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number
        os.environ["DISPLAY"] = self.display
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            os.environ.pop(name, None)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Desktop:
    """A private X server with a window manager (openbox unless told otherwise) managing it,
    and the toy once started with start(); close() ends all three."""

    def __init__(self, manager=("openbox", "--sm-disable")):
        self.x = Xvfb()
        self.wm = subprocess.Popen(list(manager), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.toy = None
        try:
            waitfor(manager[0], lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                text=True).stdout)
        except BaseException:
            self.close()
            raise

    def start(self, program, env=None, pet=None):
        self.toy = Toy(program, env=env, pet=pet)
        return self.toy

    def close(self):
        if self.toy:
            self.toy.close()
        self.wm.terminate()
        self.wm.wait(timeout=10)
        self.x.close()


def xprop(window, *names):
    out = subprocess.run(["xprop", "-id", window] + list(names), capture_output=True, text=True)
    return out.stdout


def toplevel(title):
    """The X window id of the client window with this title, or None."""
    out = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in out.splitlines():
        line = line.strip()
        if ('"' + title + '"') in line and line.startswith("0x"):
            return line.split()[0]
    return None


class Toy:
    """The program in a private working directory, ended with SIGTERM when closed."""

    def __init__(self, program, env=None, pet=None):
        self.dir = tempfile.mkdtemp(prefix="tuvik-x-")
        if pet:
            with open(os.path.join(self.dir, "ctuvik.dat"), "wb") as f:
                f.write(pet)
        self.process = subprocess.Popen([program], cwd=self.dir, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        shutil.rmtree(self.dir, ignore_errors=True)
