#!/usr/bin/env python3
"""Spread of vehicle-part tears over seeded demo runs, as a Markdown table.

Runs build/tumblestick_vehicle_breaks (tools/vehicle_breaks.cpp) over every vehicle, level
and seed asked for, a few processes at a time, and prints per vehicle and for all tears
together: the number of runs and tears, the reported tear force (median, 90th percentile,
largest), the share of tears whose force passes the violent-tear threshold of the score
(1,100,000,000), and the points a tear earned (median, 90th percentile, largest).

    scripts/vehicle_breaks.py [--vehicles 0-17] [--levels 0-40] [--seeds 1-5] [--jobs 4]
                              [--tool build/tumblestick_vehicle_breaks] [--raw FILE]

--raw FILE keeps every tear line, sorted, so two builds can be compared tear for tear.
"""
import argparse
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

THRESHOLD = 1_100_000_000


def parse_list(text):
    out = []
    for item in text.split(","):
        a, _, b = item.partition("-")
        out.extend(range(int(a), int(b or a) + 1))
    return out


def percentile(values, p):
    if not values:
        return 0
    s = sorted(values)
    return s[min(len(s) - 1, int(p * (len(s) - 1) + 0.5))]


def force(x):
    return f"{x:,.0f}"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--vehicles", default="0-17")
    ap.add_argument("--levels", default="0-40")
    ap.add_argument("--seeds", default="1-5")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--tool", default="build/tumblestick_vehicle_breaks")
    ap.add_argument("--raw")
    args = ap.parse_args()

    def play(vehicle):
        cmd = [args.tool, "--vehicles", str(vehicle), "--levels", args.levels, "--seeds", args.seeds]
        return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout

    vehicles = parse_list(args.vehicles)
    with ThreadPoolExecutor(args.jobs) as pool:
        outputs = list(pool.map(play, vehicles))

    runs = {v: 0 for v in vehicles}
    tears = {v: [] for v in vehicles}
    raw = []
    for v, out in zip(vehicles, outputs):
        for line in out.splitlines():
            if line.startswith("{"):
                json.loads(line)
                runs[v] += 1
            elif line.startswith("break "):
                f = line.split()
                tears[v].append((float(f[7]), int(f[9])))
                raw.append(line)
    if args.raw:
        with open(args.raw, "w") as out:
            out.write("\n".join(sorted(raw)) + "\n")

    print("| vehicle | runs | tears | force median | force p90 | force max | over threshold "
          "| points median | points p90 | points max |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |")

    def row(name, n_runs, ts):
        forces = [t[0] for t in ts]
        points = [t[1] for t in ts]
        over = sum(x > THRESHOLD for x in forces)
        share = f"{100 * over / len(ts):.1f} %" if ts else "–"
        print(f"| {name} | {n_runs} | {len(ts)} | {force(percentile(forces, 0.5))} "
              f"| {force(percentile(forces, 0.9))} | {force(max(forces, default=0))} | {share} "
              f"| {percentile(points, 0.5)} | {percentile(points, 0.9)} | {max(points, default=0)} |")

    for v in vehicles:
        row(str(v), runs[v], tears[v])
    row("all", sum(runs.values()), [t for v in vehicles for t in tears[v]])
    return 0


if __name__ == "__main__":
    sys.exit(main())
