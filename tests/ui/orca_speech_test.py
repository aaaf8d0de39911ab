#!/usr/bin/python3
"""What the screen reader Orca says of the real program, line by line.

The program runs on a display of its own (Xvfb and openbox) with a session bus
and an accessibility bus of its own, all started by the project's X session
launcher (tests/support/x_session.sh). Orca speaks
Russian through speech-dispatcher and espeak-ng into a PulseAudio null sink.
The exercise is gone through by keys, and then a box word by word, each key
sent once the speech has gone quiet, which speech-dispatcher's log at level 5 tells: every message it took
has begun and ended or been stopped. What Orca said is read from its
--debug-file ("SPEECH OUTPUT" lines, with their times) once Orca has ended, as
it writes that file in blocks; each line belongs to the key it followed. The
checks are on those lines. Usage:

    orca_speech_test.py X_SESSION PROGRAM [TRANSCRIPT]

The transcript of what was said after each key goes to TRANSCRIPT when given.
The test starts itself again inside the X session X_SESSION starts, with a
temporary HOME and runtime folder, so that its buses, Orca and speech-dispatcher
are its own. Only one
Orca may run per user and Orca is never asked to replace another: while another
Orca of this user runs, the test waits, and fails with a message saying so if it
does not end in time. A tool that is not installed makes it exit with code 77
(skipped), or 1 under the project's test command.
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
ESPEAK_MODULE = "/etc/speech-dispatcher/modules/espeak-ng.conf"
TOOLS = ("orca", "speech-dispatcher", "espeak-ng", "pulseaudio", "pactl", "xdotool", "pgrep", "locale")
# Every wait polls and ends as soon as its condition holds.
PATIENCE = 60.0
# How long another Orca of this user may keep running before the test gives up.
OTHER_ORCA_PATIENCE = 240.0
# How long Orca may take to end when asked; killed, it would leave the end of
# its debug file unwritten.
ORCA_SHUTDOWN = 30.0
# Speech has gone quiet when every message taken has begun and ended and
# speech-dispatcher has logged nothing more for this long: Orca sends what it
# says of one event as several messages, and of a key as several events, one
# after another.
QUIET = 0.8
# A message speech-dispatcher drops under load leaves no end in its log: once
# the log has said nothing for this long, the speech is over all the same.
SILENT_LOG = 4.0
# How long a key may take before Orca starts to speak of it.
FIRST_WORD = 5.0
# How long a key may take before Orca has spoken the words that show it has
# presented the key's outcome (a role it says, say); a key whose outcome is not
# spoken in time is left for the checks to report.
OUTCOME_PATIENCE = 20.0

CAPTION = "Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3."
# The nine edit boxes in tab order (Button1 after Edit1, Button2 after Edit6).
EDIT_NAMES = {
    "Edit1": "Радиус орбиты спутника r, М",
    "Edit3": "Радиус планеты R, М",
    "Edit6": "Подсказка: М, Гр",
    "Edit4": "Средняя плотность планеты, Гр/м³",
    "Edit5": "Скорость спутника V, М/с",
    "Edit2": "Масса планеты, Гр",
    "Edit7": "Объём планеты, М³",
    "Edit8": "Подсказка: v, М³",
    "Edit9": "Подсказка: р, Гр/м³",
}
BUTTON1 = "Вывести результат"
BUTTON2 = "Вывести подсказку"
WRONG = "Задача решена неверно!"
HINT_MARKER = "Подсказка!"
ZERO_DIVIDE_MESSAGE = "Invalid floating point operation."

# Words of Orca's that end what it says of a control or an announcement: the
# role of an edit box, of a button, of a notification.
EDIT_ROLE = " текст."
BUTTON_ROLE = "нажимаемая кнопка"
NOTIFICATION_ROLE = "уведомление"

# The words of a box moved through by Ctrl+Left and Ctrl+Right, and the keys
# that type them.
WORDS = ("12", "345", "6789")
WORDS_KEYS = [key for word in WORDS for key in (*word, "space")][:-1]

# The hint boxes, the quantity each holds and its unit in words, as the hint's
# sentence says them.
HINT_WORDS = (("Edit6", "Масса", "грамм"), ("Edit8", "объём", "кубических метров"),
              ("Edit9", "плотность", "грамм на кубический метр"))


def spoken_number(text):
    """A number text as the hint sentence says it: separator and exponent in words."""
    match = re.fullmatch(r"(-?)(\d+)(?:([,.])(\d+))?(?:E(-?)(\d+))?", text)
    if match is None:
        raise AssertionError(f"{text!r} is not a number as the window writes one")
    sign, whole, separator, fraction, exponent_sign, exponent = match.groups()
    words = ["минус"] if sign else []
    words.append(whole)
    if separator:
        words += ["запятая" if separator == "," else "точка", fraction]
    if exponent:
        words += ["умножить на десять в степени"] + (["минус"] if exponent_sign else []) + [exponent]
    return " ".join(words)


def missing_tool():
    for tool in TOOLS:
        if shutil.which(tool) is None:
            return tool
    if not os.path.exists(ESPEAK_MODULE):
        return ESPEAK_MODULE
    try:
        import gi  # noqa: F401
        import pyatspi  # noqa: F401
    except ImportError:
        return "python3-pyatspi"
    # Orca says its own words (roles, states) in the session's language.
    locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if not any(name.lower().replace("-", "") == "ru_ru.utf8" for name in locales):
        return "the ru_RU.UTF-8 locale"
    return None


def wait(condition, failure, timeout=PATIENCE, step=0.05):
    end = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise AssertionError(failure)
        time.sleep(step)


def stop(process, patience=10.0):
    """Ends a process this test started, by its own handle; whether it ended
    when asked, before it had to be killed."""
    if process.poll() is None:
        process.terminate()
    try:
        process.wait(patience)
        return True
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return False


def other_orcas():
    """The process ids of the Orcas of this user, as Orca itself finds them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return [int(pid) for pid in found.stdout.split()]


class Speech:
    """Whether speech-dispatcher is still speaking, from its log at level 5.

    A message is pending from its arrival ("SPEAK") until it begins; a "CANCEL"
    drops the pending ones. Speech is quiet when nothing is pending, every
    message begun has ended or been stopped, and the log has been still for a
    while.
    """

    def __init__(self, speechd_log):
        self.speechd_log = speechd_log
        self.offset = 0
        self.pending = self.begun = self.finished = 0
        # The texts as speech-dispatcher took them, after its own symbol rules.
        self.messages = []
        self.last_change = time.monotonic()

    def poll(self):
        try:
            with open(self.speechd_log, "rb") as log:
                log.seek(self.offset)
                chunk = log.read()
        except FileNotFoundError:
            return
        # Whole lines only; a line still being written is read next time.
        cut = chunk.rfind(b"\n") + 1
        self.offset += cut
        if cut:
            self.last_change = time.monotonic()
        for line in chunk[:cut].split(b"\n"):
            if line.endswith(b"DATA:|SPEAK"):
                self.pending += 1
            elif line.endswith(b"DATA:|CANCEL self"):
                self.pending = 0
            elif line.endswith(b"got begin"):
                self.begun += 1
                self.pending = max(0, self.pending - 1)
            elif line.endswith(b"got end") or line.endswith(b"got stopped"):
                self.finished += 1
            elif b"MSG before index marking: |" in line:
                message = line.split(b"|", 1)[1].rsplit(b"|", 1)[0].decode("utf-8", "replace")
                self.messages.append(re.sub(r"<[^>]*>", "", message))

    def quiet(self):
        self.poll()
        idle = time.monotonic() - self.last_change
        return (self.pending == 0 and self.begun == self.finished and idle >= QUIET) or idle >= SILENT_LOG

    def settle(self, begun_before, heard_before, outcome):
        """Waits for speech to begin (if it does), for a message with the words
        outcome (when given) and then for the speech to go quiet."""
        end = time.monotonic() + FIRST_WORD
        while time.monotonic() < end:
            self.poll()
            if self.begun > begun_before or self.pending:
                break
            time.sleep(0.05)
        end = time.monotonic() + OUTCOME_PATIENCE
        while outcome and time.monotonic() < end:
            self.poll()
            if any(outcome in message for message in self.messages[heard_before:]):
                break
            time.sleep(0.05)
        wait(self.quiet, "the speech never went quiet")


SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*\{")


def spoken_lines(orca_log):
    """What Orca said, from its debug file: (seconds since midnight, text) each."""
    lines = []
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = SPOKEN.match(line)
            if match:
                hours, minutes, seconds, text = match.groups()
                lines.append((int(hours) * 3600 + int(minutes) * 60 + float(seconds), text))
    return lines


def seconds_of_day():
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


class Session:
    """Sound server, speech-dispatcher and Orca, for one run."""

    def __init__(self, folder):
        self.folder = folder
        self.children = []
        self.orca = None
        self.orca_ended = True
        self.log = os.path.join(folder, "log")
        os.makedirs(self.log)

    def start(self, argv, **options):
        child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, **options)
        self.children.append(child)
        return child

    def start_sound(self):
        self.start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr",
                    "-L", "module-null-sink sink_name=silence", "-L", "module-native-protocol-unix"],
                   stderr=open(os.path.join(self.log, "pulseaudio.log"), "w"))
        wait(lambda: subprocess.run(["pactl", "info"], capture_output=True).returncode == 0,
             "the sound server did not start")

    def start_speech_dispatcher(self):
        config = os.path.join(self.folder, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        # Fast speech keeps the run short: the null sink plays in real time.
        with open(ESPEAK_MODULE) as module, open(os.path.join(config, "modules", "espeak-ng.conf"), "w") as ours:
            ours.write(re.sub(r"(?m)^EspeakNormalRate .*$", "EspeakNormalRate 400", module.read()))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(f'LogLevel 5\nLogDir "{self.log}"\nAudioOutputMethod "pulse"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
                       'DefaultLanguage "ru"\nSymbolsPreproc "char"\nSymbolsPreprocFile "symbols.dic"\n'
                       'SymbolsPreprocFile "orca.dic"\nSymbolsPreprocFile "orca-chars.dic"\n')
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                    "--log-dir", self.log, "--log-level", "5", "--communication-method", "unix_socket",
                    "--socket-path", socket], stderr=subprocess.DEVNULL)
        wait(lambda: os.path.exists(socket), "speech-dispatcher did not start")
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        return os.path.join(self.log, "speech-dispatcher.log")

    def start_orca(self):
        """Starts Orca once no other Orca of this user runs; never replaces one."""
        debug_file = os.path.join(self.log, "orca.txt")
        end = time.monotonic() + OTHER_ORCA_PATIENCE
        while True:
            others = other_orcas()
            if others:
                if time.monotonic() > end:
                    raise AssertionError(f"another Orca of this user is running (process {others}) and did not end "
                                         f"within {OTHER_ORCA_PATIENCE:.0f} s; only one Orca may run per user, "
                                         "and this test does not replace it")
                time.sleep(1)
                continue
            orca = self.start(["orca", "--debug-file", debug_file], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
            # Orca refuses to start when another one has appeared meanwhile.
            try:
                code = orca.wait(3)
            except subprocess.TimeoutExpired:
                self.orca = orca
                return debug_file
            self.children.remove(orca)
            if not other_orcas():
                raise AssertionError(f"Orca ended as it started, with exit code {code}")

    def close(self):
        """Ends Orca first, while the program it reads is still there, then the rest."""
        if self.orca is not None:
            self.children.remove(self.orca)
            self.orca.terminate()
            # Orca's handler of the signal runs only once its main loop next
            # calls into Python, which an idle desktop may never make it do: a
            # Shift key, which Orca hears, wakes it.
            end = time.monotonic() + ORCA_SHUTDOWN
            while self.orca.poll() is None and time.monotonic() < end:
                subprocess.run(["xdotool", "key", "shift"], stderr=subprocess.DEVNULL)
                try:
                    self.orca.wait(1)
                except subprocess.TimeoutExpired:
                    pass
            self.orca_ended = stop(self.orca, 0)
        for child in reversed(self.children):
            stop(child)


class Exercise:
    """The program with Orca listening: keys in, one step of speech per key."""

    def __init__(self, program, session, speech):
        self.speech = speech
        self.steps = []
        environment = dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        environment.pop("QT_QPA_PLATFORM", None)
        self.program = session.start([program], env=environment, stderr=subprocess.DEVNULL)
        self.steps.append(("start", seconds_of_day()))
        # The window's caption and the focused Edit1, whose role Orca says as «текст».
        wait(lambda: self.speech.poll() or any(EDIT_ROLE in m for m in self.speech.messages),
             "Orca never spoke of the focused edit box")
        wait(self.speech.quiet, "the speech never went quiet")

    def key(self, name, outcome=None, held=None):
        """Sends one key once speech is quiet and waits for what is said of it,
        outcome among it; returns the key's step. A modifier to hold is pressed
        before the key and released once the speech has gone quiet: Orca reads
        the modifiers of the last key it has heard when the caret's move reaches
        it, and the release of one heard before the move makes a move by words
        one by a character."""
        wait(self.speech.quiet, "the speech never went quiet")
        begun, heard = self.speech.begun, len(self.speech.messages)
        self.steps.append((f"{held}+{name}" if held else name, seconds_of_day()))
        keys = ["keydown", held, "key", name] if held else ["key", "--clearmodifiers", name]
        subprocess.run(["xdotool", *keys], check=True)
        self.speech.settle(begun, heard, outcome)
        if held:
            subprocess.run(["xdotool", "keyup", held], check=True)
        return len(self.steps) - 1

    def type_text(self, text):
        for character in text:
            self.key(character, character)


class Transcript:
    """What Orca said after each key, and the checks on it."""

    def __init__(self, steps, lines):
        self.steps = []
        for i, (name, begin) in enumerate(steps):
            end = steps[i + 1][1] if i + 1 < len(steps) else float("inf")
            self.steps.append((name, [text for when, text in lines if begin <= when < end]))
        self.failures = []

    def __str__(self):
        return "".join(f"[{name}]\n" + "".join(f"  {line}\n" for line in lines) for name, lines in self.steps)

    def lines(self, step):
        return self.steps[step][1]

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)

    def said(self, step, predicate, what):
        lines = self.lines(step)
        self.check(any(predicate(line) for line in lines), f"[{self.steps[step][0]}] {what}; said: {lines}")

    def edit(self, step, edit, value):
        """The edit box's name, with its unit, and after it its whole value."""
        lines = self.lines(step)
        name = EDIT_NAMES[edit]
        named = [i for i, line in enumerate(lines) if line.startswith(name + " ")]
        self.check(named, f"[{self.steps[step][0]}] {edit}: its name {name!r} was not said; said: {lines}")
        after = lines[named[0] + 1:] if named else []
        self.check(any(line == value or line.startswith(value + " ") for line in after),
                   f"[{self.steps[step][0]}] {edit}: its value {value!r} was not said whole after its name; "
                   f"said: {lines}")


def hint_values(pid):
    """The hint boxes' texts, read from the program through the accessibility bus."""
    import pyatspi
    # The walk through an accessible tree of the screen reader's test beside this one.
    sys.dont_write_bytecode = True
    from screen_reader_e2e_test import walk
    values = {}
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None or application.get_process_id() != pid:
            continue
        for accessible in walk(application):
            for edit, _, _ in HINT_WORDS:
                if accessible.name == EDIT_NAMES[edit]:
                    text = accessible.queryText()
                    values[edit] = text.getText(0, text.characterCount)
    return values


def run_exercise(program, session, speech):
    """Goes through the exercise by keys; returns the steps and the checks to make on them."""
    exercise = Exercise(program, session, speech)
    checks = []
    checks.append(lambda t: t.edit(0, "Edit1", "0"))
    # The context menu, by the Menu key and by Shift+F10.
    for keys in ("Menu", "shift+F10"):
        step = exercise.key(keys, "меню")
        checks.append(lambda t, step=step: t.said(step, lambda line: "меню" in line, "no menu was said"))
        exercise.key("Escape", "escape")

    exercise.type_text("1")
    step = exercise.key("Tab", BUTTON_ROLE)
    checks.append(lambda t, step=step: t.said(step, lambda line: line.startswith(BUTTON1), "no Button1"))
    # Judging with R = V = 0 divides zero by zero: the error box.
    step = exercise.key("space", BUTTON_ROLE)
    checks.append(lambda t, step=step: t.said(step, lambda line: line.startswith("тревога"), "no alert"))
    checks.append(lambda t, step=step: t.said(step, lambda line: ZERO_DIVIDE_MESSAGE in line, "no message"))
    exercise.key("Return", BUTTON_ROLE)

    def tab_to(edit, value):
        step = exercise.key("Tab", EDIT_ROLE)
        checks.append(lambda t: t.edit(step, edit, value))

    tab_to("Edit3", "0")
    exercise.type_text("1")
    tab_to("Edit6", "0")
    step = exercise.key("Tab", BUTTON_ROLE)
    checks.append(lambda t, step=step: t.said(step, lambda line: line.startswith(BUTTON2), "no Button2"))
    tab_to("Edit4", "0")
    exercise.type_text("1")
    tab_to("Edit5", "0")
    exercise.type_text("1")
    for edit in ("Edit2", "Edit7", "Edit8", "Edit9"):
        tab_to(edit, "0")
    tab_to("Edit1", "1")
    exercise.key("Tab", BUTTON_ROLE)
    step = exercise.key("space", NOTIFICATION_ROLE)
    checks.append(lambda t, step=step: t.said(step, lambda line: line.endswith(WRONG), "no verdict"))

    tab_to("Edit3", "1")
    tab_to("Edit6", "0")
    exercise.key("Tab", BUTTON_ROLE)
    hint = exercise.key("space", NOTIFICATION_ROLE)
    values = wait(lambda: hint_values(exercise.program.pid) if len(hint_values(exercise.program.pid)) == 3
                  else None, "the hint boxes could not be read")
    sentence = ", ".join(f"{quantity} {spoken_number(values[edit])} {unit}"
                         for edit, quantity, unit in HINT_WORDS) + "."
    checks.append(lambda t: t.check(sum(sentence in line for line in t.lines(hint)) == 1,
                                    f"the hint sentence {sentence!r} was not said once: {t.lines(hint)}"))
    for edit, value in (("Edit4", "1"), ("Edit5", "1"), ("Edit2", "0"), ("Edit7", "0"), ("Edit8", values["Edit8"]),
                        ("Edit9", values["Edit9"]), ("Edit1", "1"), ("Edit3", "1"), ("Edit6", values["Edit6"])):
        tab_to(edit, value)
    # Back on Button2, its description is short: the hint is not said again.
    step = exercise.key("Tab", HINT_MARKER.rstrip("!"))
    checks.append(lambda t, step=step: t.said(step, lambda line: line.startswith(BUTTON2), "no Button2"))
    checks.append(lambda t, step=step: t.check(not any(sentence in line for line in t.lines(step)),
                                               f"the hint was said again on Button2: {t.lines(step)}"))
    checks.append(lambda t, step=step: t.said(step, lambda line: line == HINT_MARKER, "no hint marker"))
    print(f"the hint sentence: {sentence}")

    # By words across a box of three numbers, from its end, where the caret
    # stands after typing, to its start and back.
    tab_to("Edit4", "1")
    for name in WORDS_KEYS:
        exercise.key(name)
    exercise.key("End")
    for name, words in (("Left", reversed(WORDS)), ("Right", WORDS)):
        for word in words:
            step = exercise.key(name, word, held="ctrl")
            checks.append(lambda t, step=step, word=word: t.said(step, lambda line: line.strip() == word,
                                                                 f"the word {word!r} was not said"))
    return exercise.steps, checks


def inner(program, transcript_path):
    session = Session(os.environ["PLANET_ORCA_FOLDER"])
    try:
        session.start_sound()
        speech = Speech(session.start_speech_dispatcher())
        orca_log = session.start_orca()
        # Orca's greeting.
        wait(lambda: speech.poll() or speech.begun, "Orca never spoke")
        wait(speech.quiet, "the speech never went quiet")
        steps, checks = run_exercise(program, session, speech)
    finally:
        # Orca writes its debug file in blocks; all of it is there once Orca has ended.
        session.close()
    transcript = Transcript(steps, spoken_lines(orca_log))
    transcript.check(session.orca_ended, f"Orca did not end within {ORCA_SHUTDOWN:.0f} s of being asked and was "
                                         "killed: the end of its debug file is lost")
    for check in checks:
        check(transcript)
    print("what Orca said, key by key:\n" + str(transcript))
    if transcript_path:
        with open(transcript_path, "w", encoding="utf-8") as out:
            out.write(str(transcript))
    for failure in transcript.failures:
        print("FAILED: " + failure)
    return 1 if transcript.failures else 0


def main():
    if os.environ.get("PLANET_ORCA_FOLDER"):
        program = sys.argv[1]
        return inner(program, sys.argv[2] if len(sys.argv) > 2 else "")
    x_session, program = sys.argv[1], sys.argv[2]
    transcript = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else ""
    tool = missing_tool()
    if tool is not None:
        print(f"{tool} is not installed")
        return 1 if os.environ.get("PLANET_REQUIRE_TOOLS") == "1" else SKIPPED
    with tempfile.TemporaryDirectory(prefix="orca-speech-") as folder:
        home = os.path.join(folder, "home")
        runtime = os.path.join(folder, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        environment = dict(os.environ, PLANET_ORCA_FOLDER=folder, HOME=home, XDG_RUNTIME_DIR=runtime,
                           XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local/share"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SPEECHD_ADDRESS", "PULSE_SERVER"):
            environment.pop(name, None)
        return subprocess.call([x_session, "--session-bus", "--a11y-bus", "--", sys.executable,
                                os.path.abspath(__file__), program, transcript], env=environment)


if __name__ == "__main__":
    sys.exit(main())
