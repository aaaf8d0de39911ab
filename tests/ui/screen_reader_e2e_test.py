#!/usr/bin/python3
"""The real program as a screen reader meets it.

The program runs on a real X server (Xvfb) under a real window manager
(openbox), with a session bus and the accessibility bus, and is read through
pyatspi as a screen reader reads it; keys are typed with xdotool, and xclip
offers a text on the clipboard. The session comes from the project's X session
launcher:

    tests/support/x_session.sh --session-bus --a11y-bus -- \
        python3 screen_reader_e2e_test.py PROGRAM [unittest arguments]

A tool that is not installed makes it exit with code 77, which CTest reports as
skipped.
"""

import importlib.util
import os
import re
import shutil
import subprocess
import sys
import time
import unittest

SKIPPED = 77
# Long enough for a loaded two-core machine; every wait polls and ends early.
PATIENCE = 30.0
# How long a key may take to show its effect before it is pressed again: under
# load openbox now and then loses a key pressed just after it framed a window.
KEY_PATIENCE = 4.0

CAPTION = "Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3."
EDIT_NAMES = {
    "Edit1": "Радиус орбиты спутника r, М",
    "Edit3": "Радиус планеты R, М",
    "Edit5": "Скорость спутника V, М/с",
    "Edit6": "Подсказка: М, Гр",
    "Edit8": "Подсказка: v, М³",
    "Edit9": "Подсказка: р, Гр/м³",
    "Edit2": "Масса планеты, Гр",
    "Edit7": "Объём планеты, М³",
    "Edit4": "Средняя плотность планеты, Гр/м³",
}
BUTTON1 = "Вывести результат"
BUTTON2 = "Вывести подсказку"
VERDICT = "Задача решена верно!"
# Button2's description once the hint is shown: the marker alone.
HINT_MARKER = "Подсказка!"
# The hint's announcement for the hint boxes' texts, the separator "," in words.
HINT_SENTENCE = "Масса {} грамм, объём {} кубических метров, плотность {} грамм на кубический метр."

# The events a reader that follows the focus acts on, and those that tell of
# changes elsewhere in the window.
HEARD_EVENTS = ("object:state-changed:focused", "object:state-changed:showing",
                "object:property-change:accessible-description", "object:property-change:accessible-name",
                "object:text-changed:insert", "window:activate")

PROGRAM = ""
pyatspi = None
GLib = None


def missing_tool():
    for tool in ("xdotool", "xclip"):
        if shutil.which(tool) is None:
            return tool
    for module in ("gi", "pyatspi"):
        if importlib.util.find_spec(module) is None:
            return "python3-" + ("gi" if module == "gi" else "pyatspi")
    return None


def setUpModule():
    global pyatspi, GLib
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib as glib
    import pyatspi as atspi
    pyatspi, GLib = atspi, glib


def pump():
    """Delivers the accessibility events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def role(accessible):
    return accessible.getRoleName()


def states(accessible):
    try:
        return accessible.getState()
    except Exception:  # the object went away meanwhile
        return None


def has_state(accessible, state):
    current = states(accessible)
    return current is not None and current.contains(state)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def related(accessible, relation_type):
    """The targets of the accessible's relations of one type, in order."""
    targets = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == relation_type:
            targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return targets


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


class ScreenReaderTest(unittest.TestCase):
    """A fresh program for each test, with the events a reader would hear.

    The listened events are those a reader of the Orca kind acts on: it speaks the
    focused object on a focus event, a notification when it is shown, and a new
    description of the focused object; a name change of a label it ignores.
    """

    environment = {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"}

    def setUp(self):
        self.events = []
        self.listener = self.record
        pyatspi.Registry.registerEventListener(self.listener, *HEARD_EVENTS)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **self.environment)
        self.program = subprocess.Popen([PROGRAM], env=environment, stderr=subprocess.DEVNULL)
        self.application = self.wait_for(self.find_application, "the program never joined the accessibility bus")
        self.frame = self.wait_for(self.find_frame, "no window frame")
        self.wait_for(lambda: has_state(self.frame, pyatspi.STATE_ACTIVE), "the window never became active")
        self.controls = self.wait_for(self.find_controls, "the window's controls never appeared")
        self.wait_for(lambda: self.focused_name() == EDIT_NAMES["Edit1"], "Edit1 does not have the focus")

    def tearDown(self):
        pyatspi.Registry.deregisterEventListener(self.listener, *HEARD_EVENTS)
        self.program.terminate()
        try:
            self.program.wait(5)
        except subprocess.TimeoutExpired:
            self.program.kill()
            self.program.wait()

    # What a reader is told, in order: the event's type, its source's role, name
    # and description when it arrived, its detail, the source, and an edit box's
    # text. Qt 6.4 sends a changed name or description as a reference to the
    # object, not as the new text, so the text is read from the object as the
    # event arrives.
    def record(self, event):
        try:
            source = event.source
            value = text_of(source) if role(source) == "text" else ""
            self.events.append((event.type, role(source), source.name, source.description, event.detail1, source,
                                value))
        except Exception:  # an object that has gone already
            pass

    def wait_for(self, produce, failure, timeout=PATIENCE):
        end = time.monotonic() + timeout
        while True:
            pump()
            result = produce()
            if result:
                return result
            if time.monotonic() > end:
                if failure is None:
                    return result
                self.fail(failure)
            time.sleep(0.05)

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            try:
                if application is not None and application.get_process_id() == self.program.pid:
                    return application
            except Exception:
                continue
        return None

    def find_frame(self):
        for i in range(self.application.childCount):
            window = self.application.getChildAtIndex(i)
            if window is not None and role(window) == "frame" and window.name == CAPTION:
                return window
        return None

    # The 52 controls, the children of the client area inside the frame.
    def find_controls(self):
        for accessible in walk(self.frame):
            if accessible.childCount == 52:
                return [accessible.getChildAtIndex(i) for i in range(52)]
        return None

    def focused(self):
        for control in self.controls:
            if has_state(control, pyatspi.STATE_FOCUSED):
                return control
        return None

    def focused_name(self):
        control = self.focused()
        return control.name if control is not None else None

    def focus_other_than(self, name):
        """The focused control's name when it is not name, else None."""
        focus = self.focused_name()
        return focus if focus != name else None

    def control(self, name):
        return next(c for c in self.controls if c.name == name)

    def press_until(self, keys, condition, failure):
        """Presses keys until condition holds, again when a press shows no effect."""
        end = time.monotonic() + PATIENCE
        while time.monotonic() < end:
            key(*keys)
            if self.wait_for(condition, None, KEY_PATIENCE):
                return
        self.fail(failure)

    def tab_to(self, name):
        """One Tab that must land on the named control."""
        before = self.focused_name()
        end = time.monotonic() + PATIENCE
        while time.monotonic() < end:
            key("Tab")
            now = self.wait_for(lambda: self.focus_other_than(before), None, KEY_PATIENCE)
            if now:
                self.assertEqual(now, name, f"Tab from {before!r}")
                return
        self.fail(f"Tab from {before!r} never moved the focus")

    def type_into_focused(self, text):
        edit = self.focused()
        self.press_until(["ctrl+a", *text], lambda: text_of(edit) == text, f"typing {text!r} did not arrive")

    def events_of(self, type_prefix, name=None, description=None):
        pump()
        return [e for e in self.events if e[0].startswith(type_prefix) and (name is None or e[2] == name)
                and (description is None or e[3] == description)]

    def notified(self, message):
        """Whether the window's notification was shown with message."""
        return [e for e in self.events_of("object:state-changed:showing", message)
                if e[1] == "notification" and e[4] == 1]

    def last_focus(self):
        """The role and name of the object that the last focus event was about."""
        focus = [e for e in self.events_of("object:state-changed:focused") if e[4] == 1]
        return (focus[-1][1], focus[-1][2]) if focus else None


class FreshWindowTest(ScreenReaderTest):
    def test_every_label_and_edit_box_is_named_and_no_label_relation_stands_for_an_edit_boxs_name(self):
        roles = [role(c) for c in self.controls]
        self.assertEqual(roles.count("label"), 40)
        self.assertEqual(roles.count("text"), 9)
        self.assertEqual(roles.count("push button"), 2)
        self.assertEqual(roles.count("image"), 1)
        for control in self.controls:
            if role(control) == "label":
                # An empty label shows nothing and is not showing to a reader either.
                self.assertEqual(control.name == "", not has_state(control, pyatspi.STATE_SHOWING), control.name)
            elif role(control) == "text":
                self.assertIn(control.name, EDIT_NAMES.values())
                self.assertEqual(text_of(control), "0")
        self.assertEqual(sorted(c.name for c in self.controls if role(c) == "text"), sorted(EDIT_NAMES.values()))
        unnamed_shown = [c for c in self.controls if c.name == "" and has_state(c, pyatspi.STATE_SHOWING)]
        self.assertEqual(unnamed_shown, [])

        # A reader names an object from its first labelled-by relation: none may
        # put a label's caption in place of an edit box's whole name.
        for control in self.controls:
            self.assertEqual(related(control, pyatspi.RELATION_LABELLED_BY), [], control.name)
            self.assertEqual(related(control, pyatspi.RELATION_LABEL_FOR), [], control.name)

        named = sum(1 for a in walk(self.frame) if a.name)
        print(f"\nnamed objects in the fresh window: {named} of {sum(1 for _ in walk(self.frame))}")

    def test_the_error_box_is_an_alert_that_tells_its_message(self):
        self.tab_to(BUTTON1)
        self.press_until(["space"], lambda: self.find_alert(), "Space on Button1 brought no error box")
        alert = self.find_alert()
        self.assertEqual(alert.name, "planet-exercise")
        self.assertIn("Invalid floating point operation.", [a.name for a in walk(alert) if role(a) == "label"])
        self.press_until(["Return"], lambda: not self.find_alert(), "Enter did not close the error box")
        self.wait_for(lambda: self.focused_name() == BUTTON1, "the focus did not come back to Button1")

    def find_alert(self):
        for i in range(self.application.childCount):
            window = self.application.getChildAtIndex(i)
            if window is not None and role(window) == "alert" and has_state(window, pyatspi.STATE_SHOWING):
                return window
        return None


class ContextMenuTest(ScreenReaderTest):
    # Qt's texts are Russian whatever the system's language.
    environment = {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}

    def focused_menu_item(self):
        focus = self.last_focus()
        return focus is not None and focus[0] == "menu item"

    def test_edit1s_context_menu_opens_by_the_keyboard_and_is_russian(self):
        for keys in (["Menu"], ["shift+F10"]):
            with self.subTest(keys=keys):
                # A reader meets the menu's items as Down walks into them.
                self.events.clear()
                self.press_until([*keys, "Down"], self.focused_menu_item, f"{keys} opened no menu")
                item = next(e for e in reversed(self.events) if e[1] == "menu item")
                menu = item[5].parent
                items = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
                shown = [name.split("\t")[0].replace("&", "") for name in items if name]
                print(f"\ncontext menu by {keys}: {shown}")
                self.assertIn("Копировать", shown)
                self.assertIn("Вставить", shown)
                self.assertEqual([name for name in shown if re.search("[A-Za-z]", name)], [], shown)
                self.press_until(["Escape"], lambda: self.focused_name() == EDIT_NAMES["Edit1"]
                                 and self.last_focus() == ("text", EDIT_NAMES["Edit1"]),
                                 "Escape did not close the menu")


class KeyboardOnlyRunTest(ScreenReaderTest):
    """The whole exercise by keys alone, to the verdict and the hints."""

    def spoken(self):
        """What a reader that follows the focus says, as far as the events show it."""
        lines = []
        focus = None
        for type_, role_, name, description, detail1, _, value in self.events:
            if type_.startswith("object:state-changed:focused") and detail1 == 1:
                focus = name
                lines.append(f"focus: {name}, {role_}" + (f", {description}" if description else "")
                             + (f", {value}" if role_ == "text" else ""))
            elif type_.startswith("object:property-change:accessible-description") and name == focus:
                lines.append(f"description of {name}: {description}")
            elif type_.startswith("object:state-changed:showing") and role_ == "notification" and detail1 == 1:
                lines.append(f"notification: {name}")
            elif type_.startswith("window:activate"):
                lines.append(f"window: {name}")
            elif type_.startswith("object:property-change:accessible-name") and role_ == "label":
                lines.append(f"(label renamed, not spoken: {name})")
        return lines

    def test_the_whole_exercise_by_keys_reaches_the_verdict_and_the_hints(self):
        self.type_into_focused("1")
        self.tab_to(BUTTON1)
        self.assertEqual(self.focused().description, "Задача не решена.")
        self.tab_to(EDIT_NAMES["Edit3"])
        self.type_into_focused("1")
        self.tab_to(EDIT_NAMES["Edit6"])
        self.tab_to(BUTTON2)
        self.tab_to(EDIT_NAMES["Edit4"])
        self.type_into_focused("3581012041")
        self.tab_to(EDIT_NAMES["Edit5"])
        self.type_into_focused("1")
        self.tab_to(EDIT_NAMES["Edit2"])
        self.type_into_focused("14992503748")
        self.tab_to(EDIT_NAMES["Edit7"])
        self.type_into_focused("2")
        for name in ("Edit8", "Edit9", "Edit1"):
            self.tab_to(EDIT_NAMES[name])
        self.tab_to(BUTTON1)

        # The verdict, heard on the button.
        self.press_until(["space"], lambda: self.focused().description == VERDICT, "Space on Button1 gave no verdict")
        self.wait_for(lambda: self.events_of("object:property-change:accessible-description", BUTTON1, VERDICT),
                      "the verdict's description was not announced")
        self.wait_for(lambda: self.notified(VERDICT), "the verdict's notification was not shown")
        self.assertTrue(self.events_of("object:property-change:accessible-name", VERDICT))
        self.assertIn(VERDICT, [c.name for c in self.controls])

        # The hints, heard on their button and reachable in their boxes.
        self.tab_to(EDIT_NAMES["Edit3"])
        self.tab_to(EDIT_NAMES["Edit6"])
        self.tab_to(BUTTON2)
        self.press_until(["space"], lambda: self.focused().description == HINT_MARKER,
                         "Space on Button2 gave no hint")
        self.wait_for(lambda: self.events_of("object:property-change:accessible-description", BUTTON2, HINT_MARKER),
                      "the hint's description was not announced")
        hint = HINT_SENTENCE.format(*(text_of(self.control(EDIT_NAMES[name])).replace(",", " запятая ")
                                      for name in ("Edit6", "Edit8", "Edit9")))
        self.wait_for(lambda: self.notified(hint), "the hint's notification was not shown")
        self.wait_for(lambda: self.events_of("object:property-change:accessible-name", "Подсказка!"),
                      "the hint marker was not announced")
        notification = self.frame.getChildAtIndex(self.frame.childCount - 1)
        self.assertEqual((role(notification), notification.name), ("notification", hint))
        self.assertTrue(has_state(notification, pyatspi.STATE_SHOWING))
        marker = self.control("Подсказка!")
        self.assertTrue(has_state(marker, pyatspi.STATE_SHOWING))
        self.assertFalse(has_state(self.control(BUTTON1), pyatspi.STATE_SENSITIVE))
        for name in ("Edit4", "Edit5", "Edit2", "Edit7"):
            self.tab_to(EDIT_NAMES[name])
        self.tab_to(EDIT_NAMES["Edit8"])
        self.assertEqual(text_of(self.focused()), "4,18666666666667")
        self.tab_to(EDIT_NAMES["Edit9"])
        self.assertEqual(text_of(self.focused()), "3581012041,74983")
        self.tab_to(EDIT_NAMES["Edit1"])
        # Judging is over: Tab passes the disabled Button1 by.
        self.tab_to(EDIT_NAMES["Edit3"])
        self.assertEqual(text_of(self.control(EDIT_NAMES["Edit6"])), "14992503748,1259")
        for name in ("Edit6", "Edit8", "Edit9"):
            inserted = [e for e in self.events_of("object:text-changed:insert", EDIT_NAMES[name])]
            self.assertTrue(inserted, f"no text change announced for {name}")

        print("\nwhat a reader following the focus says:")
        for line in self.spoken():
            print("  " + line)
        named = sum(1 for a in walk(self.frame) if a.name)
        print(f"named objects after the hint: {named} of {sum(1 for _ in walk(self.frame))}")


class AccessibleEditingTest(ScreenReaderTest):
    """Any program on the accessibility bus may call an edit box's editable-text
    methods with any numbers: a range that is not one of the text, and a text
    past the limit, change nothing, and the program lives on."""

    DIGITS = "0123456789"

    def call(self, method, *arguments):
        """Calls a method over the bus; a reply that does not come in time, as
        for ten million characters, is no failure: the text afterwards is."""
        try:
            method(*arguments)
        except Exception as error:  # a time-out of the call
            print(f"\n{method.__name__}{tuple(a if not isinstance(a, str) else len(a) for a in arguments)}: {error}")

    def test_bad_offsets_and_texts_past_the_limit_change_nothing(self):
        edit = self.focused()
        editable = edit.queryEditableText()
        self.call(editable.setTextContents, self.DIGITS)
        self.wait_for(lambda: text_of(edit) == self.DIGITS, "SetTextContents of ten digits did not arrive")
        refused = [
            (editable.deleteText, 9, 0),
            (editable.deleteText, 0, -24),
            (editable.deleteText, 0, -2000000000),
            (editable.deleteText, 2147483647, -2147483648),
            (editable.insertText, 0, "7" * 100000, 100000),
            (editable.setTextContents, "7" * 10000000),
            (editable.pasteText, 0),
        ]
        # What PasteText pastes: the clipboard's text, offered by xclip.
        clip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(clip.wait)
        self.addCleanup(clip.terminate)
        clip.stdin.write(b"7" * 100000)
        clip.stdin.close()
        self.wait_for(lambda: len(subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                                                 capture_output=True).stdout) == 100000, "xclip did not take the clipboard")
        for method, *arguments in refused:
            self.call(method, *arguments)
            self.assertIsNone(self.program.poll(), f"the program ended after {method.__name__}")
            # The text is read once the program answers again.
            self.assertEqual(self.wait_for(lambda: text_of(edit), "Edit1 does not answer"), self.DIGITS,
                             method.__name__)
        # What is a range of the text still changes it.
        self.call(editable.deleteText, 0, 5)
        self.wait_for(lambda: text_of(edit) == self.DIGITS[5:], "DeleteText(0, 5) did not arrive")
        self.assertIsNone(self.program.poll(), "the program ended")


class TextQueryTest(ScreenReaderTest):
    """What a reader reads of an edit box: every boundary at, before and after
    every offset, each answered within 100 ms, where Qt 6.4's own search for the
    word at the end of the text never came back. A range read past the end comes
    clipped. (AT-SPI's text interface asks for no paragraph; the in-process test
    does.)"""

    # Each row: a text, an offset, the boundaries it holds for, and the items
    # before the one at the offset, that one and the one after it, written by
    # hand. A text of one number is one word and one sentence; the end of the
    # text stands after its last character, word and sentence, and on its line.
    # -1 stands for the end of the text; past either end there is nothing.
    NONE = ("", -1, -1)

    def rows(self):
        chars = (pyatspi.TEXT_BOUNDARY_CHAR,)
        items = (pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
                 pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_SENTENCE_END)
        lines = (pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END)
        every = chars + items + lines
        none = self.NONE
        return [
            ("0", 0, every, ("", 0, 0), ("0", 0, 1), ("", 1, 1)),
            ("0", 1, chars + items, ("0", 0, 1), ("", 1, 1), ("", 1, 1)),
            ("0", 1, lines, ("", 0, 0), ("0", 0, 1), ("", 1, 1)),
            ("0", -1, chars + items, ("0", 0, 1), ("", 1, 1), ("", 1, 1)),
            ("0", -1, lines, ("", 0, 0), ("0", 0, 1), ("", 1, 1)),
            ("0", 2, every, none, none, none),
            ("12345", 0, chars, ("", 0, 0), ("1", 0, 1), ("2", 1, 2)),
            ("12345", 0, items + lines, ("", 0, 0), ("12345", 0, 5), ("", 5, 5)),
            ("12345", 2, chars, ("2", 1, 2), ("3", 2, 3), ("4", 3, 4)),
            ("12345", 2, items + lines, ("", 0, 0), ("12345", 0, 5), ("", 5, 5)),
            ("12345", 5, chars, ("5", 4, 5), ("", 5, 5), ("", 5, 5)),
            ("12345", 5, items, ("12345", 0, 5), ("", 5, 5), ("", 5, 5)),
            ("12345", 5, lines, ("", 0, 0), ("12345", 0, 5), ("", 5, 5)),
            ("12345", -1, chars, ("5", 4, 5), ("", 5, 5), ("", 5, 5)),
            ("12345", -1, items, ("12345", 0, 5), ("", 5, 5), ("", 5, 5)),
            ("12345", -1, lines, ("", 0, 0), ("12345", 0, 5), ("", 5, 5)),
            ("12345", 6, every, none, none, none),
            ("", 0, every, ("", 0, 0), ("", 0, 0), ("", 0, 0)),
            ("", -1, every, ("", 0, 0), ("", 0, 0), ("", 0, 0)),
            ("", 1, every, none, none, none),
        ]

    def timed(self, query, *arguments):
        """The answer, and the shortest of up to three round trips: a busy
        machine may hold one reply back, a query that loops never answers."""
        fastest = None
        for _ in range(3):
            start = time.monotonic()
            answer = query(*arguments)
            elapsed = time.monotonic() - start
            fastest = elapsed if fastest is None else min(fastest, elapsed)
            if fastest < 0.1:
                break
        return answer, fastest

    def test_every_boundary_at_every_offset_answers_at_once(self):
        edit = self.focused()
        text = edit.queryText()
        editable = edit.queryEditableText()
        slowest = 0.0
        for content, offset, boundaries, *expected in self.rows():
            if text_of(edit) != content:
                editable.setTextContents(content)
                self.wait_for(lambda: text_of(edit) == content, f"SetTextContents({content!r}) did not arrive")
            for boundary in boundaries:
                for side, query, answer in zip(("before", "at", "after"),
                                               (text.getTextBeforeOffset, text.getTextAtOffset,
                                                text.getTextAfterOffset), expected):
                    what = f"{side} {boundary} at {offset} of {content!r}"
                    got, elapsed = self.timed(query, offset, boundary)
                    slowest = max(slowest, elapsed)
                    self.assertEqual(tuple(got), answer, what)
                    self.assertLess(elapsed, 0.1, what)
        editable.setTextContents("12345")
        self.wait_for(lambda: text_of(edit) == "12345", "SetTextContents('12345') did not arrive")
        for start, end, read in ((0, 6, "12345"), (2, 9, "345"), (0, -1, "12345"), (-3, 2, "12"), (6, 9, "")):
            self.assertEqual(text.getText(start, end), read, f"getText({start}, {end})")
        print(f"\nslowest text query over the bus: {slowest * 1000:.1f} ms")
        self.assertIsNone(self.program.poll(), "the program ended")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    tool = missing_tool()
    if tool is not None:
        print(f"{tool} is not installed")
        # The project's test command requires every tool: there a missing one fails.
        sys.exit(1 if os.environ.get("PLANET_REQUIRE_TOOLS") == "1" else SKIPPED)
    unittest.main(verbosity=2)
