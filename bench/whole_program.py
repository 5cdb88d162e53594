#!/usr/bin/env python3
"""Whole-program figures of the shell against two bare Qt programs, in one run under a private Xvfb
at 1024x768 with dummy audio and a private session bus. The yardstick is orvax-bare-window, a
frameless picture window of Qt's GUI module alone (no widgets, no fonts); orvax-bare-desktop, the
same picture in a widget, is reported beside it; the fitted shell is the installed one's default,
which measures the screen before it starts. Start-up is exec to the first painted frame (the
programs print it when ORVAX_REPORT_FIRST_FRAME is set); idle is CPU time and wake-ups over a quiet
interval with the pointer still, the bare programs playing the scanner animation the desktop plays;
the browser's rows are the idle shell while it shows a still page and after it was shown and
closed, and the time from the click that shows the browser to its blank page on screen (the engine
started for the first time in that shell, its libraries in the page cache from the runs before).
The shell's first run on each program folder is not counted: it writes startup.ini and fills the
store of decoded pictures that a user's later starts read, here in a cache folder of the run's own.
Shell and yardsticks alternate, and the medians are compared. Resident memory is read at the end of
each idle interval.

Usage: whole_program.py BUILD_DIR [--pairs N] [--idle-seconds S]
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZE = "1024x768"


def start_display():
    read_end, write_end = os.pipe()
    # No reset when the last client leaves: the programs are started one after another on it.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SIZE + "x24",
                             "-nolisten", "tcp", "-noreset"],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        display = ready.readline().strip()
    return xvfb, ":" + display


def prepare_program_dir(build, root, name, user_ini, agenda=0):
    folder = os.path.join(root, name)
    subprocess.run([os.path.join(SOURCE, "scripts", "prepare-programdir"), os.path.join(build, "theme"), folder],
                   check=True)
    with open(os.path.join(folder, "user.ini"), "w") as user:
        user.write(user_ini)
    if agenda:
        subprocess.run([os.path.join(build, "bench", "orvax-make-agenda"), folder, str(agenda)], check=True)
    return folder


class Program:
    """One run of a program up to its first frame; the caller measures and then ends it."""

    def __init__(self, command, env):
        self.started = time.time_ns()
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.first_frame_ms = None
        for line in self.process.stderr:
            if line.startswith("first-frame "):
                self.first_frame_ms = (int(line.split()[1]) - self.started) / 1e6
                break
        if self.first_frame_ms is None:
            raise RuntimeError("no first frame from " + " ".join(command))

    def cpu_ns_and_switches(self):
        cpu = switches = 0
        task_root = "/proc/%d/task" % self.process.pid
        for task in os.listdir(task_root):
            try:
                with open(os.path.join(task_root, task, "schedstat")) as stat:
                    cpu += int(stat.read().split()[0])
                with open(os.path.join(task_root, task, "status")) as status:
                    for line in status:
                        if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                            switches += int(line.split()[1])
            except FileNotFoundError:
                pass  # a thread that ended meanwhile
        return cpu, switches

    def resident_mb(self):
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def idle(self, seconds):
        """% of a core, wake-ups a second, resident MB."""
        cpu0, switches0 = self.cpu_ns_and_switches()
        time.sleep(seconds)
        cpu1, switches1 = self.cpu_ns_and_switches()
        return (cpu1 - cpu0) / 1e7 / seconds, (switches1 - switches0) / seconds, self.resident_mb()

    def end(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def screen_pixel(env, x, y):
    grab = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                          env=env, capture_output=True, text=True, check=False)
    match = re.search(r"#[0-9A-Fa-f]{6}", grab.stdout)
    return match.group(0).upper() if match else None


def seconds_until_pixel(env, x, y, colour, limit):
    """Seconds until the screen's pixel at (x, y) shows colour, polled as fast as a grab allows."""
    started = time.monotonic()
    while time.monotonic() - started < limit:
        if screen_pixel(env, x, y) == colour:
            return time.monotonic() - started
    raise RuntimeError("the pixel at %d,%d did not turn %s in %d s" % (x, y, colour, limit))


def xdotool(env, *arguments):
    subprocess.run(["xdotool", *arguments], env=env, check=False)


class Layout:
    """The places the Default theme's layout file gives to what the benchmark clicks."""

    def __init__(self, path):
        self.sections = {}
        section = None
        with open(path, encoding="cp1252") as layout:
            for line in layout:
                line = line.strip()
                if line.startswith("["):
                    section = self.sections.setdefault(line.strip("[]"), {})
                elif "=" in line and section is not None:
                    key, value = line.split("=", 1)
                    section.setdefault(key, value)

    def rect(self, section, key):
        left, top, width, height = (int(field) for field in self.sections[section][key].split(",")[:4])
        return left, top, width, height

    def button_centre(self, section, word, origin=(0, 0)):
        for key, value in self.sections[section].items():
            if value.split(",")[-1] == word:
                left, top, width, height = self.rect(section, key)
                return str(origin[0] + left + width // 2), str(origin[1] + top + height // 2)
        raise KeyError(word)

    def centre(self, section, key, origin=(0, 0)):
        left, top, width, height = self.rect(section, key)
        return origin[0] + left + width // 2, origin[1] + top + height // 2

    def program_origin(self):
        left, top = (int(field) for field in self.sections["GENERAL"]["program"].split(",")[:2])
        return left, top


def main():
    # On a session bus of its own, as a desktop session has one: without a bus, every program that
    # connects to one (the widget programs do for accessibility) forks a helper looking for it.
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ and shutil.which("dbus-run-session"):
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--pairs", type=int, default=7)
    parser.add_argument("--idle-seconds", type=float, default=8)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    shell = os.path.join(build, "orvax-terminal")
    bare = os.path.join(build, "bench", "orvax-bare-desktop")
    window = os.path.join(build, "bench", "orvax-bare-window")

    xvfb, display = start_display()
    root = tempfile.mkdtemp(prefix="orvax-whole-")
    try:
        # The web engine's sandbox cannot start in a container.
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb",
                   ORVAX_REPORT_FIRST_FRAME="1", XDG_DATA_HOME=os.path.join(root, "data"),
                   XDG_CACHE_HOME=os.path.join(root, "cache"),
                   QTWEBENGINE_DISABLE_SANDBOX="1")
        password = "[GENERAL]\npassword=112119\n"
        desktop = prepare_program_dir(build, root, "desktop", password)
        quiet = prepare_program_dir(build, root, "quiet", password + "playSounds=false\nplaybacksound=false\n")
        agenda = prepare_program_dir(build, root, "agenda", password, agenda=10000)
        theme = os.path.join(desktop, "Themes", "Default")
        layout = Layout(os.path.join(theme + "1024.ini"))
        animation = [os.path.join(theme, "scanner1024.gif"), "16", "104"]
        bare_still = [bare, os.path.join(theme, "desktop1024.png"), SIZE]
        window_still = [window, os.path.join(theme, "desktop1024.png"), SIZE]
        xdotool(env, "mousemove", "1010", "20")

        def click(centre):
            xdotool(env, "mousemove", *centre, "click", "1")
            xdotool(env, "mousemove", "1010", "20")

        def startup(command):
            program = Program(command, env)
            program.end()
            return program.first_frame_ms

        def idle(command, organizer=False):
            program = Program(command, env)
            if organizer:
                click(layout.button_centre("DESKTOP", "PADDSHOW"))
            time.sleep(2)
            figures = program.idle(args.idle_seconds)
            program.end()
            return figures

        def browser_idles():
            """Seconds to the first show of the browser's blank page; idle while it shows, then after
            it was closed."""
            program = Program([shell, desktop], env)
            page = layout.centre("BROWSER", "webbrowser", layout.program_origin())
            click(layout.button_centre("DESKTOP", "BROWSERSHOW"))
            first_show = seconds_until_pixel(env, *page, "#FFFFFF", 30)
            time.sleep(3)
            shown = program.idle(args.idle_seconds)
            click(layout.button_centre("BROWSER", "BROWSEREXIT", layout.program_origin()))
            time.sleep(3)
            closed = program.idle(args.idle_seconds)
            program.end()
            return first_show, shown, closed

        # An installed theme's folder has stood unchanged for long: the shell keeps its listing
        # then, where a folder changed in the last seconds is listed afresh at every lookup.
        time.sleep(4)
        for folder in (desktop, quiet, agenda):
            startup([shell, folder])  # the first run writes startup.ini; measure the later ones
        runs = {key: [] for key in ("window", "bare", "shell", "quiet", "agenda", "fitted")}
        for _ in range(args.pairs):
            runs["window"].append(startup(window_still))
            runs["shell"].append(startup([shell, desktop]))
            runs["bare"].append(startup(bare_still))
            runs["window"].append(startup(window_still))
            runs["quiet"].append(startup([shell, quiet]))
            runs["agenda"].append(startup([shell, agenda]))
            runs["fitted"].append(startup([shell, "--fit", desktop]))
        idles = {key: [] for key in IDLE_ROWS}
        browser_shows = []
        for _ in range(max(1, args.pairs // 3)):
            idles["window"].append(idle(window_still + animation))
            idles["bare"].append(idle(bare_still + animation))
            idles["desktop"].append(idle([shell, desktop]))
            idles["quiet"].append(idle([shell, quiet]))
            idles["organizer"].append(idle([shell, desktop], organizer=True))
            idles["agenda"].append(idle([shell, agenda]))
            first_show, shown, closed = browser_idles()
            browser_shows.append(first_show)
            idles["browser"].append(shown)
            idles["browsed"].append(closed)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(root, ignore_errors=True)

    median = {key: statistics.median(values) for key, values in runs.items()}
    print("exec to first frame, median ms of %d runs (%d of the bare window)" % (args.pairs, 2 * args.pairs))
    print("  bare window (the yardstick)  %7.1f" % median["window"])
    print("  bare widget program          %7.1f  %.2fx bare window" % (median["bare"], median["bare"] / median["window"]))
    for key, label in (("shell", "shell"), ("quiet", "shell, sounds off"), ("fitted", "shell, fitted to the screen")):
        print("  %-28s %7.1f  %.2fx bare window  %.2fx bare widget program" %
              (label, median[key], median[key] / median["window"], median[key] / median["bare"]))
    print("  shell, 10,000 agenda lines   %7.1f  %.2fx empty agenda" % (median["agenda"], median["agenda"] / median["shell"]))
    print("idle, median of %d runs of %.0f s: %% of a core, wake-ups a second, resident MB" %
          (len(idles["window"]), args.idle_seconds))
    for key, label in IDLE_ROWS.items():
        cpu, wakeups, resident = (statistics.median(figure[i] for figure in idles[key]) for i in range(3))
        print("  %-44s %6.2f %%  %6.0f/s  %6.1f MB" % (label, cpu, wakeups, resident))
    print("first show of the browser, click to its blank page on screen: median %.2f s, slowest %.2f s of %d" %
          (statistics.median(browser_shows), max(browser_shows), len(browser_shows)))
    return 0


IDLE_ROWS = {
    "window": "bare window with the animation",
    "bare": "bare widget program with the animation",
    "desktop": "shell, desktop",
    "quiet": "shell, desktop, sounds off",
    "organizer": "shell, organizer open",
    "agenda": "shell, desktop, 10,000 agenda records",
    "browser": "shell, browser showing a blank page",
    "browsed": "shell, desktop after the browser was closed",
}


if __name__ == "__main__":
    sys.exit(main())
