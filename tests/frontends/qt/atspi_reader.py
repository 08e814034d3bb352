#!/usr/bin/env python3
"""The running program read over AT-SPI, as a screen reader reads it.

Run by atspi_reader.sh under a virtual X server and a session bus of its own:
    atspi_reader.py TALLWICK_BIN
It asks the session bus for the accessibility bus as a screen reader does (its service starts
the bus and the registry), starts the program in a fresh home, finds it on the desktop of
AT-SPI, presses keys with xdotool and reads back names, roles, key bindings, relations, states
and the events the program sends. Every wait has a deadline and asks again until then, so a busy
machine only makes it slower. Exits 0 when every check holds, 1 when one fails, 77 when the
accessibility bus cannot start.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The bindings' shorter names for the interfaces are newer than some of the machines that run this.
warnings.filterwarnings("ignore", category=DeprecationWarning)

DEADLINE = 60  # seconds: how long the program may take to answer on a busy machine
SKIP = 77


class Failure(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, predicate, timeout=DEADLINE):
    """Asks predicate until it gives a true value, dispatching events between the asks."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = predicate()
        except GLib.Error:
            value = None  # an object that went away while it was read: ask again
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.05)


def expect(condition, message):
    if not condition:
        raise Failure(message)


def role(node):
    return node.get_role_name()


def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find(node, role_name, name=None, pattern=None):
    for n in walk(node):
        try:
            if role(n) != role_name:
                continue
            if name is not None and n.get_name() != name:
                continue
            if pattern is not None and not re.fullmatch(pattern, n.get_name()):
                continue
            return n
        except GLib.Error:
            continue
    return None


def key_binding(node):
    action = node.get_action_iface()
    return action.get_key_binding(0) if action and action.get_n_actions() > 0 else None


def has_state(node, state):
    return node.get_state_set().contains(state)


def text_of(node):
    text = node.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text else None


def relation_targets(node, kind):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == kind:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def in_menu(node):
    """Whether node is the menu bar, a pop-up menu or one of their items."""
    while node is not None:
        if role(node) in ("menu bar", "popup menu"):
            return True
        if role(node) in ("frame", "dialog", "window", "application"):
            return False
        node = node.get_parent()
    return False


class Events:
    """The events of the kinds given, as (type, role, name, detail1, in a menu) while recording."""

    def __init__(self, *kinds):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._heard)
        for kind in kinds:
            self.listener.register(kind)

    def _heard(self, event):
        try:
            self.seen.append((event.type, role(event.source), event.source.get_name(),
                              event.detail1, in_menu(event.source)))
        except GLib.Error:
            pass

    def clear(self):
        pump()
        self.seen = []


def press(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


class Program:
    """The program started in a fresh home with the settings and files given."""

    def __init__(self, tallwick, settings, files=None):
        self.home = tempfile.mkdtemp(prefix="tallwick-atspi-")
        with open(os.path.join(self.home, "TALLWICK.INI"), "wb") as ini:
            ini.write(("[Tallwick]\r\n" + settings).encode("cp1252"))
        for name, content in (files or {}).items():
            with open(os.path.join(self.home, name), "wb") as f:
                f.write(content)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # on because a screen reader asks
        self.process = subprocess.Popen([tallwick, "--home", self.home], env=env)
        desktop = Atspi.get_desktop(0)

        def application():
            for app in children(desktop):
                if app.get_process_id() == self.process.pid and find(app, "frame"):
                    return app
            return None

        self.app = wait_for("the program on the AT-SPI desktop", application)
        self.frame = find(self.app, "frame")
        wait_for("the main window to take the keyboard",
                 lambda: has_state(self.frame, Atspi.StateType.ACTIVE))

    def take_keyboard_back(self):
        """After a box closes the window manager gives the keyboard back to the main window; the
        virtual X server has none, so the keyboard is given as one would."""
        def frame_window():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(self.process.pid)], capture_output=True, text=True)
            for window in found.stdout.split():
                name = subprocess.run(["xdotool", "getwindowname", window],
                                      capture_output=True, text=True).stdout.strip()
                if name == self.frame.get_name():
                    return window
            return None
        window = wait_for("the main window on the X server", frame_window)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        wait_for("the main window to take the keyboard",
                 lambda: has_state(self.frame, Atspi.StateType.ACTIVE))

    def settings(self):
        with open(os.path.join(self.home, "TALLWICK.INI"), "rb") as ini:
            return ini.read().decode("cp1252")

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)


CLASS_FILE = (b"[Names]\r\nJones, Eve=\x91\x80\r\n[Sets]\r\nLesson 1=1\r\nLesson 2=2\r\n"
              b"[Misc]\r\nNumber of sets=2\r\n")
CLASS_SETTINGS = "Quillfen=0\r\nData file=class\r\nVExpected=85\r\nOral time=2\r\n"

# The controls of the main window and the key that really presses each (from the accelerator
# table): Browse has none, as Alt+B begins the oral timer.
CONTROL_KEYS = [
    ("push button", "Record", "Alt+R"),
    ("push button", "Browse", ""),
    ("push button", "Print", "Alt+P"),
    ("check box", "Autorecord", "Alt+V"),
    ("radio button", "Student disk", "Alt+S"),
    ("radio button", "Data file", "Alt+D"),
    ("radio button", "all exercises", "Alt+A"),
    ("radio button", "selected exercises", "Alt+C"),
    ("radio button", "every student", "Alt+E"),
    ("radio button", "one student", "Alt+N"),
]


def check_control_keys(program):
    for role_name, name, key in CONTROL_KEYS:
        control = find(program.frame, role_name, name)
        expect(control is not None, f"no {role_name} named {name!r}")
        action = control.get_action_iface()
        bindings = {action.get_key_binding(i) for i in range(action.get_n_actions())}
        expect(bindings <= {key, ""} and key_binding(control) == key,
               f"{name}: key bindings {sorted(bindings)}, not {key!r}")
    # The key told is the key that works: Alt+V switches Autorecord on and off again.
    autorecord = find(program.frame, "check box", "Autorecord")
    for on in (True, False):
        press("alt+v")
        wait_for(f"Autorecord {'on' if on else 'off'} by Alt+V",
                 lambda: has_state(autorecord, Atspi.StateType.CHECKED) == on)


def check_labels(program):
    students = find(program.frame, "list", "Students")
    count = find(program.frame, "label", pattern=r"\d+ students?")
    expect(count is not None, "no count line of the students")
    expect(relation_targets(count, Atspi.RelationType.LABEL_FOR) == ["Students"],
           f"the count line labels {relation_targets(count, Atspi.RelationType.LABEL_FOR)}")
    expect(students.get_description() == count.get_name(),
           f"the students list is described as {students.get_description()!r}")
    exercises_line = [n for n in walk(program.frame) if role(n) == "label" and
                      relation_targets(n, Atspi.RelationType.LABEL_FOR) == ["Exercises"]]
    expect(len(exercises_line) == 1, "no line labels the exercises list")
    mark = find(program.frame, "label", "<- viewing")
    expect(mark is not None, "the viewing mark is not read")
    expect(relation_targets(mark, Atspi.RelationType.LABEL_FOR) == ["Data file"],
           f"the viewing mark labels {relation_targets(mark, Atspi.RelationType.LABEL_FOR)}")


# Menu items and the keys that really choose them: the letter in the open menu, and the
# accelerator where the table has one; on the menu bar Alt and the letter.
MENU_KEYS = [
    ("File", "Alt+F"),
    ("Update", "Alt+U"),
    ("Browse for student scores", "B"),
    ("Record scores", "R;Alt+R"),
    ("Print", "P;Alt+P"),
    ("Vorendale Score Processor", "V;Alt+L"),
    ("Expected percent - Vorendale", "X"),
    ("Begin timer without recording scores", "B;Alt+B"),
    ("How to use Tallwick...", "H;F1"),
    ("70", ""),
]


def menu_bar(program):
    return find(program.frame, "menu bar")


def check_menu_items(program):
    items = [n for n in walk(menu_bar(program)) if role(n) in ("menu item", "check box")]
    expect(len(items) > 60, f"only {len(items)} menu items")
    for item in items:
        expect("\t" not in item.get_name() and "&" not in item.get_name(),
               f"menu item named {item.get_name()!r}")
    by_name = {}
    for item in items:
        by_name.setdefault(item.get_name(), item)
    for name, key in MENU_KEYS:
        expect(name in by_name, f"no menu item {name!r}")
        expect(key_binding(by_name[name]) == key,
               f"menu item {name!r}: key {key_binding(by_name[name])!r}, not {key!r}")


PERCENTS = [str(p) for p in range(70, 101)]


def popup_of(program, *path):
    """The pop-up under the menu items named by path, from the menu bar down."""
    node = menu_bar(program)
    for name in path:
        node = children(find(node, "menu item", name))[0]
    return node


def open_menu(program, events, keys, path, first):
    """Opens the pop-up at path with keys, once it shows with first focused and stays open.

    On a busy machine the virtual X server, which has no window manager, may hand the keyboard
    back to the main window before the pop-up's grab is through; the toolkit then takes the
    window for left and closes the pop-up. That is no key of the test's, so the keyboard is
    given back and the keys are pressed again, a few times at most."""
    for _ in range(6):
        events.clear()
        press(*keys)
        wait_for(f"{first!r} in the open menu", lambda: first in focused_names(events))
        try:
            wait_for("the menu to stay open", lambda: focus_left_menu(events, first), timeout=1.5)
        except Failure:
            return  # it stays open
        print(f"note: the menu {' > '.join(path)} closed by itself; opening it again")
        program.take_keyboard_back()
    raise Failure(f"the menu {' > '.join(path)} closed by itself each time")


def percent_popup(program):
    item = find(menu_bar(program), "menu item", "Expected percent - Vorendale")
    return children(item)[0]


def check_percent_items(program, events):
    # The pop-up as the keyboard opens it: Alt+O, then its letter.
    open_percent_popup(program, events)
    entries = children(percent_popup(program))
    expect([e.get_name() for e in entries] == PERCENTS,
           f"the percent pop-up holds {[e.get_name() for e in entries]}")
    for entry in entries:
        # Checkable: a check box, as the toolkit's bridge tells no "checkable" state of its own.
        expect(role(entry) == "check box", f"percent {entry.get_name()} is a {role(entry)}")
    checked = [e.get_name() for e in entries if has_state(e, Atspi.StateType.CHECKED)]
    expect(checked == ["85"], f"checked percents {checked}")
    # Down walks every percent in order, across the columns, and round to the first again.
    events.clear()
    for _ in range(len(PERCENTS) + 1):
        press("Down")
    heard = wait_for("the focus to come round to 70 again", lambda: round_trip(events))
    expect(heard == PERCENTS + ["70"], f"Down went through {heard}")
    expect_only_menu_focus(events)
    press("Up", "Return")  # 100, chosen
    wait_for("the expected percent of 100 in the settings",
             lambda: "VExpected=100\r\n" in program.settings())
    # The marks are set as the menu opens.
    program.take_keyboard_back()
    open_percent_popup(program, events)
    wait_for("100 checked when the menu opens again", lambda: [
        e.get_name() for e in children(percent_popup(program))
        if has_state(e, Atspi.StateType.CHECKED)] == ["100"])
    close_menus(events)


def focus_left_menu(events, first):
    """Whether the focus came back to the window after first was focused in a menu."""
    after = False
    for kind, _, name, detail, menu in events.seen:
        if kind != "object:state-changed:focused" or detail != 1:
            continue
        if menu and name == first:
            after = True
        elif after and not menu:
            return True
    return False


def open_percent_popup(program, events):
    for _ in range(6):
        open_menu(program, events, ["alt+o"], ["Options"], "Vorendale Score Processor")
        press("x")
        # It shows, or the menu closed by itself before the letter came.
        wait_for("the percent pop-up", lambda: has_state(
            percent_popup(program), Atspi.StateType.SHOWING) or focus_left_menu(
                events, "Vorendale Score Processor"))
        try:
            wait_for("the pop-up to stay open",
                     lambda: focus_left_menu(events, "Vorendale Score Processor"), timeout=1.5)
        except Failure:
            return  # it stays open
        print("note: the percent pop-up closed by itself; opening it again")
        program.take_keyboard_back()  # as open_menu tells
    raise Failure("the percent pop-up closed by itself each time")


def close_menus(events):
    """Esc until the focus is back in the window, so what follows starts from there."""
    events.clear()
    press("Escape", "Escape")
    wait_for("the focus back in the window", lambda: any(
        kind == "object:state-changed:focused" and detail == 1 and not menu
        for kind, _, _, detail, menu in events.seen))


def focused_names(events):
    return [name for kind, _, name, detail, _ in events.seen
            if kind == "object:state-changed:focused" and detail == 1]


def round_trip(events):
    """The percents focused in turn (repeats of one merged), once the walk came round."""
    heard = []
    for name in focused_names(events):
        if name in PERCENTS and (not heard or heard[-1] != name):
            heard.append(name)
    return heard if len(heard) > len(PERCENTS) else None


def expect_only_menu_focus(events):
    others = [(r, n) for kind, r, n, detail, menu in events.seen
              if kind == "object:state-changed:focused" and detail == 1 and not menu]
    expect(not others, f"while the menu was open the focus went to {others}")


def check_focus_stays_in_menu(program, events):
    file_items = children(children(find(menu_bar(program), "menu item", "File"))[0])
    wanted = [i.get_name() for i in file_items if role(i) != "separator"][:6]
    expect(wanted[:2] == ["Browse for student scores", "Record scores"], f"File holds {wanted}")
    open_menu(program, events, ["alt+f"], ["File"], wanted[0])
    for _ in wanted[1:]:
        press("Down")
    wait_for("the focus on each File item in turn",
             lambda: [n for n in focused_names(events) if n in wanted] == wanted)
    expect_only_menu_focus(events)
    close_menus(events)


def announcements(events):
    return [name for kind, r, name, detail, _ in events.seen
            if kind == "object:state-changed:showing" and detail == 1 and r == "notification"]


def seconds_left(caption):
    """The seconds of a caption "1:57 left for the oral exam", else -1."""
    found = re.fullmatch(r"(\d+):(\d\d) left for the oral exam", caption)
    return int(found.group(1)) * 60 + int(found.group(2)) if found else -1


def check_countdown_marks(program, events):
    events.clear()
    press("alt+b")  # begin the oral timer: two minutes
    wait_for("the start announced", lambda: announcements(events))
    expect(announcements(events) == ["2:00 left for the oral exam"],
           f"announced {announcements(events)}")
    # The seconds tick in the caption, and none of them is announced.
    wait_for("three more seconds", lambda: 61 <= seconds_left(program.frame.get_name()) <= 117)
    expect(announcements(events) == ["2:00 left for the oral exam"],
           f"announced {announcements(events)} within the first minute")
    # Over a message box the time has a text of its own.
    open_menu(program, events, ["alt+h"], ["Help"], "How to use Tallwick...")
    press("a")  # About
    box = wait_for("the About box", lambda: next(
        (w for w in children(program.app) if role(w) in ("dialog", "alert")), None))
    timer = wait_for("the countdown over the box",
                     lambda: find(box, "label", "Time left for the oral exam"))
    expect(re.fullmatch(r"[01]:[0-5]\d", text_of(timer) or ""),
           f"the countdown reads {text_of(timer)!r}")
    press("Return")
    wait_for("the box to close", lambda: not any(
        role(w) in ("dialog", "alert") for w in children(program.app)))
    program.take_keyboard_back()
    open_menu(program, events, ["alt+t"], ["Timer"], "Set Vorendale oral exam timer...")
    press("c")  # Cancel timer
    wait_for("the caption back to the mode title",
             lambda: program.frame.get_name() == "Vorendale Score Processor")


def check_time_is_up(program, events):
    events.clear()
    press("alt+b")
    wait_for("Time is up! announced", lambda: "Time is up!" in announcements(events))
    expect(program.frame.get_name() == "Time is up!", f"caption {program.frame.get_name()!r}")


def check_charts(program, events):
    open_menu(program, events, ["alt+f"], ["File"], "Browse for student scores")
    press("c")
    window = wait_for("the charts window", lambda: next(
        (w for w in children(program.app) if w.get_name().startswith("Vorendale charts")), None))
    charts = [n for n in walk(window) if role(n) == "chart"]
    names = [c.get_name() for c in charts]
    expect(names[:2] == ["Scores of the selected student", "Class average of 1 student"],
           f"charts named {names}")
    expect(find(window, "table", "Statistics of each exercise") is not None,
           "no table of statistics")
    for chart in charts:
        expect(chart.get_description(), f"chart {chart.get_name()!r} tells no figures")
    expect("Lesson 1" in charts[1].get_description(),
           f"the class chart tells {charts[1].get_description()!r}")
    press("Escape")


def enable_accessibility():
    """What a screen reader does at its start: it says so on the accessibility bus's status."""
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        for flag in ("IsEnabled", "ScreenReaderEnabled"):
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                          "Set", GLib.Variant("(ssv)", ("org.a11y.Status", flag,
                                                        GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, DEADLINE * 1000, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, DEADLINE * 1000, None)
    except GLib.Error as error:
        print(f"skipped: the accessibility bus does not start: {error.message}")
        sys.exit(SKIP)


def main():
    tallwick = sys.argv[1]
    enable_accessibility()
    events = Events("object:state-changed:focused", "object:state-changed:showing")
    sessions = [
        (CLASS_SETTINGS, {"class.sco": CLASS_FILE},
         [check_control_keys, check_labels, check_menu_items, check_percent_items,
          check_focus_stays_in_menu, check_countdown_marks, check_charts]),
        ("Quillfen=0\r\nOral time=0\r\n", {}, [check_time_is_up]),
    ]
    passed = failed = 0
    only = os.environ.get("ATSPI_CHECKS")  # a comma-separated few, when looking into one
    for settings, files, checks in sessions:
        if only:
            checks = [c for c in checks if c.__name__ in only.split(",")]
            if not checks:
                continue
        program = Program(tallwick, settings, files)
        try:
            for check in checks:
                try:
                    if check.__code__.co_argcount == 2:
                        check(program, events)
                    else:
                        check(program)
                    passed += 1
                    print(f"ok {check.__name__}")
                except (Failure, GLib.Error) as error:
                    failed += 1
                    print(f"FAILED {check.__name__}: {error}")
                    print(f"  the last events: {events.seen[-12:]}")
                    # Whatever the check left open closes, so the next one starts clean.
                    press("Escape", "Escape", "Escape")
        finally:
            program.close()
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
