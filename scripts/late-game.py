#!/usr/bin/env python3
"""The late game of a kbx-sim --csv file: how many firms went bankrupt before 1988 and after,
and, over the firms that reached 2000, the cash at the end of 1989 (year 10) in years of that
year's costs (its total expenditure).

    build/game/kbx-sim --skill NORMAL --runs 200 --csv normal.csv
    scripts/late-game.py normal.csv
"""
import collections
import csv
import statistics
import sys

WEEKS = 20 * 48  # a twenty-year career: the Hall of Fame year's first week ends it


def main(path):
    runs = collections.defaultdict(list)
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            runs[row["seed"]].append(row)
    early = late = 0
    years = []
    for rows in runs.values():
        last = rows[-1]
        if int(last["week"]) < WEEKS - 4:
            if int(last["date"].rsplit("-", 1)[1]) >= 1988:
                late += 1
            else:
                early += 1
            continue
        year10 = [r for r in rows if r["date"].endswith("-1989")]
        costs = -sum(int(r["total_expenditure"]) for r in year10)
        if year10 and costs > 0:
            years.append(int(year10[-1]["cash"]) / costs)
    print(f"runs {len(runs)}, bankrupt before 1988: {early}, from 1988 on: {late}")
    if years:
        years.sort()
        print("cash at the end of 1989 in years of 1989's costs, over the firms that reached "
              f"2000: median {statistics.median(years):.1f}, 90% {years[int(len(years) * 0.9)]:.1f}")


if __name__ == "__main__":
    main(sys.argv[1])
