#!/usr/bin/env python3
"""Types results into the real program, kills it with SIGKILL at a random
moment after the last one, starts it again, accepts the recovery and checks
that every result typed 2 s or more before the kill came back.

Two bursts of typing with a pause between them: the first is always older
than a finished autosave; the second is owed only when the kill came 2 s or
more after its last result, since a burst is written 2 s after its last change.
"""

import argparse
import concurrent.futures
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

QUIET = 2.0
# Qt may fire a timer a little late, and the write itself takes a moment.
SLACK = 0.3


def script(rng):
    """Results for the first pools of 4: (pool, entry, against, points)."""
    lines = []
    for pool in (1,):
        for a in range(1, 5):
            for b in range(1, 5):
                if a != b:
                    lines.append((pool, a, b, str(rng.randint(3, 26))))
    rng.shuffle(lines)
    return lines


def run_once(args, rng, workdir, trial):
    env = dict(os.environ)
    home = os.path.join(workdir, f"home{trial}")
    for var, sub in (("HOME", ""), ("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config")):
        env[var] = os.path.join(home, sub)
        os.makedirs(env[var], exist_ok=True)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["TURNOVA_TEST_ANSWER_YES"] = "1"
    trm = os.path.join(home, "pokal.trm")
    subprocess.run([args.cli, "build", args.names, "--type", "0", "--preset", "0", "-o", trm],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    results = script(rng)
    first, second = results[: len(results) // 2], results[len(results) // 2:]
    pause = int((QUIET + 0.5) * 1000)
    lines = first + [(0, 0, 0, str(pause))] + second
    play = os.path.join(home, "play.txt")
    with open(play, "w") as f:
        for line in lines:
            f.write(" ".join(map(str, line)) + "\n")

    env1 = dict(env, TURNOVA_TEST_PLAY=play, TURNOVA_TEST_PLAY_MS=str(rng.randint(30, 120)))
    proc = subprocess.Popen([args.turnova, trm], env=env1, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    typed = {}
    expected = sum(1 for line in lines if line[0] != 0)
    while len(typed) < expected:
        out = proc.stdout.readline()
        if not out:
            break
        if out.startswith("typed "):
            typed[int(out.split()[1])] = time.monotonic()
    if len(typed) < expected:
        proc.kill()
        return f"the program stopped before typing everything ({len(typed)} of {expected})"
    time.sleep(rng.uniform(0.0, args.latest))
    proc.send_signal(signal.SIGKILL)
    killed = time.monotonic()
    proc.wait()

    env2 = dict(env, TURNOVA_TEST_REPORT=play)
    done = subprocess.run([args.turnova, trm], env=env2, capture_output=True, text=True, timeout=60)
    have = {}
    for out in done.stdout.splitlines():
        parts = out.split()
        if parts and parts[0] == "have":
            have[int(parts[1])] = parts[2]
    last_typed = max(typed[i] for i, line in enumerate(lines) if line[0] != 0)
    owed_all = killed - last_typed >= QUIET + SLACK
    missing = []
    for i, line in enumerate(lines):
        if line[0] == 0:
            continue
        owed = i < len(first) or owed_all
        if owed and have.get(i, "-").strip() != line[3]:
            missing.append(f"{line} typed {killed - typed[i]:.2f} s before the kill: {have.get(i)!r}")
    asked = "Turnova blev ikke lukket normalt." in done.stderr
    if not asked:
        return "no recovery question at the second start"
    if missing:
        return "lost: " + "; ".join(missing)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--turnova", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--names", required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--latest", type=float, default=3.0, help="latest kill, seconds after the last result")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--parallel", type=int, default=4)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    seeds = [rng.randrange(1 << 30) for _ in range(args.runs)]
    failures = 0
    # Most of a trial is waiting for timers, so several run side by side.
    with tempfile.TemporaryDirectory(prefix="turnova-kill-") as workdir, \
            concurrent.futures.ThreadPoolExecutor(args.parallel) as pool:
        trials = [pool.submit(run_once, args, random.Random(s), workdir, t) for t, s in enumerate(seeds)]
        for trial, future in enumerate(trials):
            problem = future.result()
            if problem:
                failures += 1
                print(f"trial {trial}: {problem}")
    print(f"seed {seed}: {args.runs - failures} of {args.runs} trials kept every result owed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
