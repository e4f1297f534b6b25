#!/usr/bin/python3
"""What a screen reader hears of the game through at-spi2.

    screen_reader_listener.py focus SECONDS
        Prints every focus change that a screen reader speaks, one a line, as
        "EVENT-TYPE<TAB>DETAIL<TAB>NAME", until SECONDS have passed; "listening"
        comes first, once the listener is registered.
    screen_reader_listener.py window NAME
        Prints the window called NAME and each of its children, one a line, as
        "ROLE<TAB>NAME<TAB>STATES" with the states "showing" and "visible" that
        it reports; nothing when no application lists such a window.

Debian's python3 runs it: pyatspi comes from python3-pyatspi.
"""
import sys

import pyatspi
from gi.repository import GLib

# The events after which a screen reader speaks the object that got the focus.
FOCUS_EVENTS = ("focus:", "object:state-changed:focused")


def listen(seconds):
    def heard(event):
        try:
            name = event.source.name
        except Exception as error:  # the object may be gone by the time it is asked
            name = "<%s>" % error
        print("%s\t%d\t%s" % (event.type, event.detail1, name.replace("\n", " ")), flush=True)

    pyatspi.Registry.registerEventListener(heard, *FOCUS_EVENTS)
    GLib.timeout_add_seconds(seconds, pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


def describe(accessible):
    states = accessible.getState()
    shown = [name for name, state in (("showing", pyatspi.STATE_SHOWING), ("visible", pyatspi.STATE_VISIBLE))
             if states.contains(state)]
    return "%s\t%s\t%s" % (accessible.getRoleName(), accessible.name, " ".join(shown))


def show_window(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in filter(None, desktop):
        for window in filter(None, application):
            if window.name == name:
                print(describe(window))
                for child in filter(None, window):
                    print(describe(child))
                return


if __name__ == "__main__":
    if sys.argv[1:2] == ["focus"] and len(sys.argv) == 3:
        listen(int(sys.argv[2]))
    elif sys.argv[1:2] == ["window"] and len(sys.argv) == 3:
        show_window(sys.argv[2])
    else:
        sys.exit(__doc__)
