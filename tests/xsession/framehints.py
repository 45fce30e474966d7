"""The main window under openbox: its Motif hints ask for a title and a border only and for
moving only, the window manager grants neither resizing nor maximising, and the window sits at
its fixed place. (Openbox keeps its minimise and close buttons whatever the hints say.)"""
import subprocess
import sys

import xsession

program = sys.argv[1]
xsession.need("Xvfb", "openbox", "xprop", "xwininfo")

MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_MOVE = 4
MWM_DECOR_BORDER, MWM_DECOR_TITLE = 2, 8
EXPECTED = "0x%x, 0x%x, 0x%x, 0x0, 0x0" % (MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
                                            MWM_FUNC_MOVE, MWM_DECOR_BORDER | MWM_DECOR_TITLE)

desktop = xsession.Desktop()
try:
    desktop.start(program)
    window = xsession.waitfor("the main window", lambda: xsession.toplevel("Virtual Tuvik!"))

    def managed():
        out = xsession.xprop(window, "_NET_WM_ALLOWED_ACTIONS")
        return out if "_NET_WM_ACTION_MOVE" in out else None

    actions = xsession.waitfor("openbox to manage the window", managed)
    hints = xsession.xprop(window, "_MOTIF_WM_HINTS")
    assert EXPECTED in hints, "Motif hints: " + hints
    for action in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "FULLSCREEN"):
        assert "_NET_WM_ACTION_" + action not in actions, action + " allowed: " + actions

    geometry = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    for line in ("Absolute upper-left X:  34", "Absolute upper-left Y:  301", "Width: 158",
                 "Height: 149"):
        assert line in geometry, "not " + line + ":\n" + geometry
    print("hints:", hints.strip())
    print("openbox allows:", actions.strip())
finally:
    desktop.close()
print("frame hints: all checks pass")
