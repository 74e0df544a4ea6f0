#!/usr/bin/env python3
"""Window-open benchmark: every window of the menu against a plain form of toolkit widgets.

Runs build/tools/window_bench/zortek_window_bench offscreen. For each window of the menu and for the
plain form (fifteen toolkit widgets built in code, no picture) it measures
  first   the open through the menu to the end of the first paint, each in a fresh process,
  warm    the same open once the program has opened every window before,
  repaint a repaint of the open window,
  answer  the answer press (a colour swatch in the colour-code windows) to the end of the repaint,
and prints the medians and each median's ratio to the plain form's in the same loop, with PASS or
FAIL against the targets: first open at most 2.5 x and warm open at most 3 x the plain form (the
colour-code windows, six times the plain form's widgets: 3 x and 6 x), every answer under 1 ms.

Given two or more build folders, it interleaves them round by round (a fresh process varies by
+-20 %), and prints each one's table: the way to compare a change with the build before it.

    tools/window_bench/run.py [build-folder ...] [--rounds N] [--warm-chunk N] [--items N7 N25 ...]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

BENCH = os.path.join("tools", "window_bench", "zortek_window_bench")
FIRST_TARGET, WARM_TARGET = 2.5, 3.0
# The colour-code windows hold six times the plain form's widgets.
WIDE_TARGETS = {"N25": (3.0, 6.0), "N26": (3.0, 6.0)}
ANSWER_TARGET_NS = 1_000_000


def run(path, arguments, env):
    result = subprocess.run([path] + arguments, capture_output=True, env=env, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{path} {' '.join(arguments)} ended with {result.returncode}:\n{result.stderr}")
    return result.stdout


def warm_samples(path, rounds, items, env):
    """{item: (window, [(open, repaint, answer)])} from one process of `rounds` rounds."""
    samples = {}
    for line in run(path, ["warm", str(rounds)] + items, env).splitlines():
        item, window, *numbers = line.split()
        samples.setdefault(item, (window, []))[1].append(tuple(int(n) for n in numbers))
    return samples


def median(values):
    values = [v for v in values if v >= 0]
    return statistics.median(values) if values else None


def table(name, first, warm, rounds):
    """Prints one build's medians and ratios; True when every target is met."""
    plain_first = median(first["plain"])
    plain = {key: median([s[i] for s in warm["plain"][1]]) for i, key in enumerate(("open", "repaint", "answer"))}
    print(f"\n{name}: medians of {rounds} rounds, ms (x plain form)")
    print(f"{'item':<7}{'window':<10}{'first open':>17}{'warm open':>17}{'repaint':>17}{'answer':>17}  targets")
    passed = True
    for item, (window, samples) in warm.items():
        values = {"first": median(first[item])}
        values.update({key: median([s[i] for s in samples]) for i, key in enumerate(("open", "repaint", "answer"))})
        cells = []
        for key, base in (("first", plain_first), ("open", plain["open"]), ("repaint", plain["repaint"]),
                          ("answer", plain["answer"])):
            value = values[key]
            cells.append(f"{'-':>17}" if value is None else f"{value / 1e6:>8.3f} ({value / base:>4.2f}x)")
        verdict = ""
        if item != "plain":
            first_target, warm_target = WIDE_TARGETS.get(item, (FIRST_TARGET, WARM_TARGET))
            ok = values["first"] / plain_first <= first_target and values["open"] / plain["open"] <= warm_target
            ok = ok and (values["answer"] is None or values["answer"] < ANSWER_TARGET_NS)
            verdict = f"  {'PASS' if ok else 'FAIL'} (<= {first_target}x, {warm_target}x)"
            passed = passed and ok
        print(f"{item:<7}{window:<10}{''.join(cells)}{verdict}")
    return passed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("builds", nargs="*", default=["build"], help="build folders (default: build)")
    parser.add_argument("--rounds", type=int, default=30, help="rounds, at least 5 (default: 30)")
    parser.add_argument("--warm-chunk", type=int, default=10,
                        help="warm rounds per process, taken in turn from each build (default: 10)")
    parser.add_argument("--items", nargs="+", default=[], help="only these menu items (N7 N25 ...)")
    arguments = parser.parse_args()
    if arguments.rounds < 5:
        parser.error("--rounds must be at least 5")

    paths = [os.path.abspath(os.path.join(build, BENCH)) for build in arguments.builds]
    for path in paths:
        if not os.access(path, os.X_OK):
            print(f"missing {path}: build the project first", file=sys.stderr)
            return 2

    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)
        try:
            # One round to learn the items and fill the file cache.
            items = list(warm_samples(paths[0], 1, arguments.items, env))
            first = [{item: [] for item in items} for _ in paths]
            warm = [{} for _ in paths]
            for round_number in range(arguments.rounds):
                # Alternate the order so that nothing always follows the same other.
                order = items if round_number % 2 == 0 else items[::-1]
                builds = list(enumerate(paths)) if round_number % 2 == 0 else list(enumerate(paths))[::-1]
                for item in order:
                    for index, path in builds:
                        first[index][item].append(int(run(path, ["first", item], env).split()[0]))
                if round_number % arguments.warm_chunk == 0:
                    chunk = min(arguments.warm_chunk, arguments.rounds - round_number)
                    for index, path in builds:
                        for item, (window, samples) in warm_samples(path, chunk, arguments.items, env).items():
                            warm[index].setdefault(item, (window, []))[1].extend(samples)
        except (OSError, RuntimeError) as error:
            print(error, file=sys.stderr)
            return 2

    passed = True
    for build, first_times, warm_times in zip(arguments.builds, first, warm):
        passed = table(build, first_times, warm_times, arguments.rounds) and passed
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
