#!/usr/bin/env python3
"""Whole-program figures of the shell against a bare Qt program, in one run under a private Xvfb
at 1024x768 with dummy audio. Start-up is exec to the first painted frame (the programs print it
when ORVAX_REPORT_FIRST_FRAME is set); idle is CPU time and wake-ups over a quiet interval with
the pointer still. Shell and yardstick alternate, and the medians are compared.

Usage: whole_program.py BUILD_DIR [--pairs N] [--idle-seconds S]
"""
import argparse
import os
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
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SIZE + "x24", "-nolisten", "tcp"],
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

    def idle(self, seconds):
        cpu0, switches0 = self.cpu_ns_and_switches()
        time.sleep(seconds)
        cpu1, switches1 = self.cpu_ns_and_switches()
        return (cpu1 - cpu0) / 1e7 / seconds, (switches1 - switches0) / seconds  # % of a core, per second

    def end(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def xdotool(env, *arguments):
    subprocess.run(["xdotool", *arguments], env=env, check=False)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--pairs", type=int, default=7)
    parser.add_argument("--idle-seconds", type=float, default=8)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    shell = os.path.join(build, "orvax-terminal")
    bare = os.path.join(build, "bench", "orvax-bare-desktop")

    xvfb, display = start_display()
    root = tempfile.mkdtemp(prefix="orvax-whole-")
    try:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb",
                   ORVAX_REPORT_FIRST_FRAME="1", XDG_DATA_HOME=os.path.join(root, "data"))
        password = "[GENERAL]\npassword=112119\n"
        desktop = prepare_program_dir(build, root, "desktop", password)
        quiet = prepare_program_dir(build, root, "quiet", password + "playSounds=false\nplaybacksound=false\n")
        agenda = prepare_program_dir(build, root, "agenda", password, agenda=10000)
        theme = os.path.join(desktop, "Themes", "Default")
        bare_still = [bare, os.path.join(theme, "desktop1024.png"), SIZE]
        bare_moving = bare_still + [os.path.join(theme, "scanner1024.gif"), "16", "104"]
        xdotool(env, "mousemove", "1010", "20")

        def startup(command):
            program = Program(command, env)
            program.end()
            return program.first_frame_ms

        def idle(command, organizer=False):
            program = Program(command, env)
            if organizer:
                xdotool(env, "mousemove", "102", "238", "click", "1")
                xdotool(env, "mousemove", "1010", "20")
            time.sleep(2)
            figures = program.idle(args.idle_seconds)
            program.end()
            return figures

        for folder in (desktop, quiet, agenda):
            startup([shell, folder])  # the first run writes startup.ini; measure the later ones
        runs = {key: [] for key in ("bare", "shell", "quiet", "agenda")}
        for _ in range(args.pairs):
            runs["bare"].append(startup(bare_still))
            runs["shell"].append(startup([shell, desktop]))
            runs["bare"].append(startup(bare_still))
            runs["quiet"].append(startup([shell, quiet]))
            runs["agenda"].append(startup([shell, agenda]))
        idles = {key: [] for key in ("bare", "desktop", "quiet", "organizer")}
        for _ in range(max(1, args.pairs // 3)):
            idles["bare"].append(idle(bare_moving))
            idles["desktop"].append(idle([shell, desktop]))
            idles["quiet"].append(idle([shell, quiet]))
            idles["organizer"].append(idle([shell, desktop], organizer=True))
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(root, ignore_errors=True)

    median = {key: statistics.median(values) for key, values in runs.items()}
    print("exec to first frame, median ms of %d runs" % args.pairs)
    print("  bare Qt program            %7.1f" % median["bare"])
    print("  shell                      %7.1f  %.2fx bare" % (median["shell"], median["shell"] / median["bare"]))
    print("  shell, sounds off          %7.1f  %.2fx bare" % (median["quiet"], median["quiet"] / median["bare"]))
    print("  shell, 10,000 agenda lines %7.1f  %.2fx empty agenda" % (median["agenda"], median["agenda"] / median["shell"]))
    print("idle, median of %d runs of %.0f s: %% of a core, wake-ups a second" % (len(idles["bare"]), args.idle_seconds))
    for key, label in (("bare", "bare Qt program with the animation"), ("desktop", "shell, desktop"),
                       ("quiet", "shell, desktop, sounds off"), ("organizer", "shell, organizer open")):
        cpu = statistics.median(figure[0] for figure in idles[key])
        wakeups = statistics.median(figure[1] for figure in idles[key])
        print("  %-34s %6.2f %%  %7.0f/s" % (label, cpu, wakeups))
    return 0


if __name__ == "__main__":
    sys.exit(main())
