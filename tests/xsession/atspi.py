"""The toy as a screen reader reads it over AT-SPI: the windows are frames, the dot screen is a
picture whose name follows the pet through a trouble, its clearing and a reset (each change
announced), and the on-top button is a toggle whose checked state follows keeping on top.
Run inside a private D-Bus session (dbus-run-session), under Xvfb with openbox."""
import os
import subprocess
import sys
import tempfile

import xsession

program, driver = sys.argv[1], sys.argv[2]
xsession.need("Xvfb", "openbox", "xprop", "xwininfo")
try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    xsession.missing("python3-pyatspi is not installed (%s)" % error)
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    xsession.missing("no D-Bus session: run under dbus-run-session (package dbus)")


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def waitfor(what, check, timeout=20.0):
    def pumped():
        pump()
        return check()
    return xsession.waitfor(what, pumped, timeout, state=lambda: "screen %r, events %r" % (
        screen.name if screen else None, names))


def find(root, role, name=None, description=None):
    def match(a):
        return (a is not None and a.getRole() == role and (name is None or a.name == name) and
                (description is None or a.description == description))
    return pyatspi.findDescendant(root, match, breadth_first=True)


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "Toggle", "toggle", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def petfile():
    """A running pet whose droppings are due in a few seconds, saved by the driver."""
    script = ("set time 20\nset lifetime 20000\nset eventtime 24\nset eventtype poo\n"
              "set sleeptime 3000\nset foodamount 6\nset mood 6\nset behaviour 6\nkey X\n")
    with tempfile.TemporaryDirectory(prefix="tuvik-atspi-pet-") as workdir:
        subprocess.run([driver], input=script, text=True, cwd=workdir, check=True,
                       stdout=subprocess.DEVNULL)
        with open(os.path.join(workdir, "ctuvik.dat"), "rb") as f:
            return f.read()


desktop = xsession.Desktop()
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
screen = None
names = []
try:
    toy = desktop.start(program, env=env, pet=petfile())

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == toy.process.pid:
                return app
        return None

    app = waitfor("the program on the accessibility bus", application, timeout=30)
    main = waitfor("the main window as a frame",
                   lambda: find(app, pyatspi.ROLE_FRAME, "Virtual Tuvik!"))
    screen = waitfor("the dot screen", lambda: find(main, pyatspi.ROLE_IMAGE, description="The toy's dot screen"))

    def onname(event):
        if event.source == screen:
            names.append(event.source.name)

    pyatspi.Registry.registerEventListener(onname, "object:property-change:accessible-name")

    waitfor("a walking pet", lambda: screen.name == "Your tuvik is walking.")
    waitfor("the droppings", lambda: "droppings" in screen.name, timeout=15)
    print("trouble:", screen.name)
    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "R: clean up, cure, or open the options"))
    waitfor("the droppings cleaned up", lambda: screen.name == "Your tuvik is walking.")

    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "i: start a new tuvik"))
    question = waitfor("the reset question", lambda: find(app, pyatspi.ROLE_ALERT) or
                       find(app, pyatspi.ROLE_DIALOG))
    press(waitfor("its Yes button", lambda: find(question, pyatspi.ROLE_PUSH_BUTTON, "Yes")))
    # Each letter shows for one tick: follow the announcements, which a busy bus delivers late
    # but does not lose, rather than the name at the moment of asking.
    waitfor("the greeting", lambda: "Greeting: the letter H." in names, timeout=10)
    waitfor("the greeting's I", lambda: "Greeting: the letter I." in names, timeout=10)
    waitfor("the events of every change", lambda: {
        "Your tuvik sits beside its droppings. Press R to clean up.",
        "Your tuvik is walking.", "Greeting: the letter H.",
        "Greeting: the letter I."} <= set(names))
    print("announced:", names)

    # The statistics window is a frame; its on-top button a toggle that follows keeping on top,
    # named by its caption (what a person using speech input says), its purpose the description.
    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "L: show the statistics"))
    stats = waitfor("the statistics frame", lambda: find(app, pyatspi.ROLE_FRAME, "Statistics"))
    # Qt gives a checkable push button the role of a check box.
    ontop = "Keeps the toy above all other windows while checked"
    toggle = waitfor("the on-top toggle",
                     lambda: find(stats, pyatspi.ROLE_CHECK_BOX, "Not on top", ontop) or
                     find(stats, pyatspi.ROLE_TOGGLE_BUTTON, "Not on top", ontop))
    assert not toggle.getState().contains(pyatspi.STATE_CHECKED)
    window = xsession.toplevel("Virtual Tuvik!")
    press(toggle)
    waitfor("the toggle checked", lambda: toggle.getState().contains(pyatspi.STATE_CHECKED))
    waitfor("the toggle named by its new caption", lambda: toggle.name == "on top")
    waitfor("the main window above the others",
            lambda: "_NET_WM_STATE_ABOVE" in xsession.xprop(window, "_NET_WM_STATE"))
    hints = xsession.xprop(window, "_MOTIF_WM_HINTS")
    assert "0x3, 0x24, 0xa" in hints, "hints after keeping on top: " + hints
    press(toggle)
    waitfor("the toggle unchecked", lambda: not toggle.getState().contains(pyatspi.STATE_CHECKED))
    waitfor("the toggle named \"Not on top\" again", lambda: toggle.name == "Not on top")
    waitfor("the main window back among the others",
            lambda: "_NET_WM_STATE_ABOVE" not in xsession.xprop(window, "_NET_WM_STATE"))
finally:
    desktop.close()
print("accessibility: all checks pass")
