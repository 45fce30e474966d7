"""The main window under two window managers, openbox and icewm (which honours the Motif hints
as mutter and metacity do): its hints ask for a title and a border only and for moving and
closing only, the manager grants neither resizing nor maximising, the window sits at its fixed
place, and Alt+F4 closes the toy, which saves its pet as X does. (Openbox keeps its minimise
and close buttons whatever the hints say.)"""
import os
import subprocess
import sys
import tempfile

import xsession

program, driver = sys.argv[1], sys.argv[2]
xsession.need("Xvfb", "openbox", "icewm", "xprop", "xwininfo", "xdotool")

MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_MOVE, MWM_FUNC_CLOSE = 4, 32
MWM_DECOR_BORDER, MWM_DECOR_TITLE = 2, 8
EXPECTED = "0x%x, 0x%x, 0x%x, 0x0, 0x0" % (MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
                                            MWM_FUNC_MOVE | MWM_FUNC_CLOSE,
                                            MWM_DECOR_BORDER | MWM_DECOR_TITLE)
MANAGERS = {"openbox": ("openbox", "--sm-disable"), "icewm": ("icewm",)}


def driven(script, workdir):
    return subprocess.run([driver], input=script, text=True, cwd=workdir, check=True,
                          capture_output=True).stdout


def savedtime(workdir):
    for line in driven("call loaddata\ndump\n", workdir).splitlines():
        if line.startswith("record: time="):
            return int(line.split()[1].split("=")[1])
    return None


def petfile():
    """A walking pet past its greeting, saved by the driver."""
    with tempfile.TemporaryDirectory(prefix="tuvik-hints-pet-") as workdir:
        driven("set time 20\nset lifetime 20000\nset age 100\nset eventtime 30000\n"
               "set sleeptime 30000\nset foodamount 5\nset mood 5\nset behaviour 5\nkey X\n",
               workdir)
        with open(os.path.join(workdir, "ctuvik.dat"), "rb") as f:
            return f.read()


def check(manager, pet):
    desktop = xsession.Desktop(MANAGERS[manager])
    try:
        # Ticks of 50 ms: the pet lives on between its start and the close. (A save by the
        # program differs from the driver's even at the same time: where the driver writes
        # 00 00 in record 4, the program writes bytes it read at start-up.)
        toy = desktop.start(program, env=dict(os.environ, TUVIK_TICK_MS="50"), pet=pet)
        window = xsession.waitfor("the main window", lambda: xsession.toplevel("Virtual Tuvik!"))

        def managed():
            out = xsession.xprop(window, "_NET_WM_ALLOWED_ACTIONS")
            return out if "_NET_WM_ACTION_MOVE" in out else None

        actions = xsession.waitfor(manager + " to manage the window", managed)
        hints = xsession.xprop(window, "_MOTIF_WM_HINTS")
        assert EXPECTED in hints, "Motif hints: " + hints
        assert "_NET_WM_ACTION_CLOSE" in actions, manager + " allows no close: " + actions
        # (icewm offers full screen to every window, whatever its size hints and Motif hints.)
        refused = ["RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"]
        if manager == "openbox":
            refused.append("FULLSCREEN")
        for action in refused:
            assert "_NET_WM_ACTION_" + action not in actions, action + " allowed: " + actions

        geometry = subprocess.run(["xwininfo", "-id", window], capture_output=True,
                                  text=True).stdout
        for line in ("Absolute upper-left X:  34", "Absolute upper-left Y:  301", "Width: 158",
                     "Height: 149"):
            assert line in geometry, manager + ": not " + line + ":\n" + geometry

        # Alt+F4 goes to the manager, which asks the focused toy to close.
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=10)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"], check=True, timeout=10)
        status = xsession.waitfor(manager + ": the toy to end after Alt+F4",
                                  lambda: toy.process.poll() is not None and
                                  (toy.process.returncode,), timeout=15)[0]
        assert status == 0, "%s: exit status %d after Alt+F4: %s" % (
            manager, status, toy.process.stderr.read())
        with open(os.path.join(toy.dir, "ctuvik.dat"), "rb") as f:
            assert f.read() != pet, manager + ": the pet was not saved"
        time = savedtime(toy.dir)
        assert time is not None and time >= 20, "%s: saved time %r" % (manager, time)
        print("%s: hints %s; allows %s; Alt+F4 saved time %d" % (
            manager, hints.split("=")[-1].strip(), actions.split("=")[-1].strip(), time))
    finally:
        desktop.close()


pet = petfile()
for manager in MANAGERS:
    check(manager, pet)
print("frame hints: all checks pass")
