#!/usr/bin/env python3
"""Plays every level of the campaign many times with playtest, and prints how each went.

    tools/scripts/balance.py [--playtest build/release/playtest] [--runs 40] [--seed 1] [--jobs 4] [LEVEL ...]

Each level is played --runs times from a fresh save, on the seeds from --seed upwards. A run that ends in a fault
(playtest's exit code is not 0) is counted apart and its message printed at the end.
"""

import argparse
import concurrent.futures
import json
import statistics
import subprocess
import sys
import tempfile


def play(playtest, player, level, runs, seed, folder):
    command = [playtest, "--data-dir", f"{folder}/{level}", "--level", level, "--levels", str(runs),
               "--seed", str(seed), "--player", player]
    done = subprocess.run(command, capture_output=True, text=True)
    outcomes = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    fault = done.stderr.strip() if done.returncode != 0 else ""
    return level, outcomes, fault


def row(level, outcomes, fault, runs):
    results = [outcome["result"] for outcome in outcomes]
    wins = [outcome["moves"] for outcome in outcomes if outcome["result"] == "win"]
    share = lambda result: 100 * results.count(result) / runs
    moves = f"{min(wins):>3} {statistics.median(wins):>5} {max(wins):>3}" if wins else "  -     -   -"
    return (f"{level:<14} {share('win'):>5.0f}% {share('lose'):>5.0f}% {share('unfinished'):>5.0f}% "
            f"{runs - len(outcomes):>6}  {moves}"), fault


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("levels", nargs="*", help="the levels to play; all of them when none is named")
    flags.add_argument("--playtest", default="build/release/playtest")
    flags.add_argument("--player", default="greedy", choices=["greedy", "random"])
    flags.add_argument("--runs", type=int, default=40)
    flags.add_argument("--seed", type=int, default=1)
    flags.add_argument("--jobs", type=int, default=4)
    options = flags.parse_args()

    levels = options.levels or subprocess.run([options.playtest, "--list"], capture_output=True, text=True,
                                              check=True).stdout.split()
    print(f"{options.player}, {options.runs} runs a level from seed {options.seed}")
    print(f"{'level':<14} {'win':>6} {'lose':>6} {'unfin':>6} {'fault':>6}  moves of a win: min median max")
    faults = []
    total, unfinished = 0, 0
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        jobs = [pool.submit(play, options.playtest, options.player, level, options.runs, options.seed, folder)
                for level in levels]
        for job in jobs:
            level, outcomes, fault = job.result()
            line, fault = row(level, outcomes, fault, options.runs)
            print(line, flush=True)
            total += options.runs
            unfinished += sum(outcome["result"] == "unfinished" for outcome in outcomes)
            if fault:
                faults.append(f"{level}: {fault}")
    print(f"unfinished in all: {100 * unfinished / max(total, 1):.1f}%")
    for fault in faults:
        print(f"\n{fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
