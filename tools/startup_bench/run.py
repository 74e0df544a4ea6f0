#!/usr/bin/env python3
"""Start-up benchmark: the calculator and the SMD program against a bare Qt Widgets program.

Runs build/tools/startup_bench/zortek_startup, smd_startup and bare_startup offscreen, interleaved
(the SMD program is the real one started by the menu, with the same probe), and measures
for each run the time from just before the process starts to its first paint (the program prints
CLOCK_MONOTONIC at that paint and quits) and the peak resident memory. Prints the medians, the ratios
ours/bare and PASS or FAIL against the targets, for each of our programs: start-up at most 1.03 x
bare, peak memory at most 1.05 x bare. Exit status 0 on PASS, 1 on FAIL, 2 when a program cannot be run.

    tools/startup_bench/run.py [build-folder] [--runs N]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

START_TARGET = 1.03
MEMORY_TARGET = 1.05
OURS = ("zortek_startup", "smd_startup")
PROGRAMS = OURS + ("bare_startup",)


def run_once(path, env):
    """One start: (nanoseconds to the first paint, peak resident memory in KiB)."""
    with tempfile.TemporaryFile() as errors:
        # CLOCK_MONOTONIC on Linux, the same clock the program reads.
        started = time.monotonic_ns()
        process = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=errors, env=env)
        output = process.stdout.read()
        process.stdout.close()
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0 or not output.strip():
            errors.seek(0)
            raise RuntimeError(f"{path} ended with {process.returncode} and printed no time:\n"
                               f"{errors.read().decode(errors='replace')}")
    painted = int(output.split()[0])
    return painted - started, usage.ru_maxrss  # ru_maxrss is in KiB on Linux


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=15, help="runs of each program, at least 10 (default: 15)")
    arguments = parser.parse_args()
    if arguments.runs < 10:
        parser.error("--runs must be at least 10")

    folder = os.path.join(arguments.build, "tools", "startup_bench")
    paths = {name: os.path.abspath(os.path.join(folder, name)) for name in PROGRAMS}
    for path in paths.values():
        if not os.access(path, os.X_OK):
            print(f"missing {path}: build the project first", file=sys.stderr)
            return 2

    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)
        results = {name: [] for name in PROGRAMS}
        try:
            for name in PROGRAMS:  # one start each, not counted, to fill the file cache
                run_once(paths[name], env)
            for round_number in range(arguments.runs):
                # Alternate the order so that no program always follows the same other.
                order = PROGRAMS if round_number % 2 == 0 else PROGRAMS[::-1]
                for name in order:
                    results[name].append(run_once(paths[name], env))
        except (OSError, RuntimeError) as error:
            print(error, file=sys.stderr)
            return 2

    medians = {}
    print(f"{arguments.runs} runs each, offscreen")
    print(f"{'program':<16}{'start ms (median)':>19}{'min':>9}{'max':>9}{'peak MiB (median)':>20}")
    for name in PROGRAMS:
        times = [nanoseconds / 1e6 for nanoseconds, _ in results[name]]
        memory = [kib / 1024 for _, kib in results[name]]
        medians[name] = (statistics.median(times), statistics.median(memory))
        print(f"{name:<16}{medians[name][0]:>19.1f}{min(times):>9.1f}{max(times):>9.1f}{medians[name][1]:>20.1f}")

    bare = medians["bare_startup"]
    passed = True
    for name in OURS:
        ours = medians[name]
        start_ratio, memory_ratio = ours[0] / bare[0], ours[1] / bare[1]
        start_ok, memory_ok = start_ratio <= START_TARGET, memory_ratio <= MEMORY_TARGET
        print(f"{name}: start-up ours/bare {start_ratio:.2f} (target <= {START_TARGET}): "
              f"{'PASS' if start_ok else 'FAIL'}")
        print(f"{name}: peak memory ours/bare {memory_ratio:.2f} (target <= {MEMORY_TARGET}): "
              f"{'PASS' if memory_ok else 'FAIL'}")
        passed = passed and start_ok and memory_ok
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
