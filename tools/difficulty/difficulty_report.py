#!/usr/bin/env python3
"""Turns the autoplay's "Measured level" lines into the difficulty report: a table per level and
per band of ten levels for each player model, and a chart of the win rates."""
import argparse
import re
import statistics
import sys
from collections import defaultdict

LINE = re.compile(
    r"^Measured level (?P<level>\d+) map (?P<map>-?\d+): (?P<result>won|lost), (?P<policy>\w+) seed (?P<seed>\d+), "
    r"kind (?P<kind>[a-z+]+), balls (?P<balls>\d+), (?P<time>[\d.]+) s, slots full (?P<full>[\d.]+), "
    r"closest (?P<closest>[\d.]+), attempt (?P<attempt>\d+), revives (?P<revives>\d+)$")


def parse(lines):
    """The measured games, as dicts; other lines are skipped."""
    games = []
    for line in lines:
        m = LINE.match(line.strip())
        if not m:
            continue
        g = m.groupdict()
        games.append({
            "level": int(g["level"]), "map": int(g["map"]), "policy": g["policy"], "seed": int(g["seed"]),
            "kind": set(g["kind"].split("+")) - {"plain"}, "balls": int(g["balls"]), "time": float(g["time"]),
            "full": float(g["full"]), "closest": float(g["closest"]),
            # Only a first try without a revive counts as a win.
            "won": g["result"] == "won" and g["attempt"] == "1" and g["revives"] == "0",
        })
    return games


def summarize(games):
    """Win rate, median game time, mean share of time with all slots full, and the least and the
    median closest approach, for a group of games."""
    return {
        "games": len(games),
        "win": sum(g["won"] for g in games) / len(games),
        "time": statistics.median(g["time"] for g in games),
        "full": statistics.fmean(g["full"] for g in games),
        "closest": min(g["closest"] for g in games),
        "closest_median": statistics.median(g["closest"] for g in games),
    }


def by_level(games):
    """{policy: {level: summary}}."""
    groups = defaultdict(lambda: defaultdict(list))
    for g in games:
        groups[g["policy"]][g["level"]].append(g)
    return {p: {lv: summarize(gs) for lv, gs in sorted(levels.items())} for p, levels in groups.items()}


def by_band(games, width=10):
    """{policy: {first level of the band: summary}}; a band's win rate weighs every game alike."""
    groups = defaultdict(lambda: defaultdict(list))
    for g in games:
        groups[g["policy"]][g["level"] // width * width].append(g)
    return {p: {b: summarize(gs) for b, gs in sorted(bands.items())} for p, bands in groups.items()}


def level_marks(games):
    """{level: (balls, kinds)}, kinds from {"boss", "park-return", "conveyor"}: a park level whose
    map was played at a lower level is a return."""
    maps_at = {}
    for g in games:
        maps_at.setdefault(g["level"], (g["map"], g["balls"], g["kind"]))
    first_level_of_map = {}
    for level in sorted(maps_at):
        first_level_of_map.setdefault(maps_at[level][0], level)
    marks = {}
    for level, (map_id, balls, kind) in maps_at.items():
        kinds = {k for k in kind if k in ("boss", "conveyor")}
        if "park" in kind and first_level_of_map[map_id] < level:
            kinds.add("park-return")
        marks[level] = (balls, kinds)
    return marks


POLICY_ORDER = ["naive", "casual", "expert"]


def ordered(policies):
    return sorted(policies, key=lambda p: (POLICY_ORDER.index(p) if p in POLICY_ORDER else 99, p))


def table(rows, key_name, key_text):
    # Closest: the median over the games of each game's closest approach (a lost game's is 0), and
    # the least of all.
    out = [f"{'policy':<7} {key_name:<6} {'games':>5} {'win':>5} {'median s':>9} {'full':>5} {'closest':>7} {'least':>6}"]
    for policy in ordered(rows):
        for key, s in rows[policy].items():
            out.append(f"{policy:<7} {key_text(key):<6} {s['games']:>5} {s['win']:>5.0%} {s['time']:>9.1f} "
                       f"{s['full']:>5.0%} {s['closest_median']:>7.3f} {s['closest']:>6.3f}")
    return "\n".join(out)


def chart(games, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    levels = by_level(games)
    marks = level_marks(games)
    xs = sorted(marks)
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(14, 7), sharex=True, gridspec_kw={"height_ratios": [3, 1]})
    colors = {"naive": "#d9534f", "casual": "#f0ad4e", "expert": "#337ab7"}
    for policy in ordered(levels):
        rows = levels[policy]
        top.plot(list(rows), [100 * s["win"] for s in rows.values()], marker="o", markersize=3, linewidth=1.2,
                 color=colors.get(policy), label=f"{policy} ({max(s['games'] for s in rows.values())} seeds)")
    # Each kind on a row of its own above the rates: a level can be several at once.
    styles = {"boss": ("#7b3294", "v", 106, "Boss (every fifth)"), "park-return": ("#1a9641", "o", 111, "Park map's return"),
              "conveyor": ("#555555", "s", 116, "Conveyor")}
    for kind, (color, marker, y, label) in styles.items():
        at = [lv for lv in xs if kind in marks[lv][1]]
        top.scatter(at, [y] * len(at), marker=marker, color=color, s=22, label=label, zorder=3)
        for lv in at:
            top.axvline(lv, color=color, alpha=0.12, linewidth=3, zorder=0)
    top.set_ylabel("Wins at the first try (%)")
    top.set_ylim(-3, 120)
    top.set_yticks(range(0, 101, 20))
    top.grid(alpha=0.3)
    top.legend(loc="lower left", fontsize=8, ncol=5, framealpha=0.9)
    top.set_title("Difficulty by level: first try, no revive")
    bar_colors = [styles["boss"][0] if "boss" in marks[lv][1] else
                  styles["park-return"][0] if "park-return" in marks[lv][1] else
                  styles["conveyor"][0] if "conveyor" in marks[lv][1] else "#8ab0d0" for lv in xs]
    bottom.bar(xs, [marks[lv][0] for lv in xs], color=bar_colors, width=0.8)
    bottom.set_ylabel("Balls")
    bottom.set_title("Balls per level, coloured by kind as above", fontsize=9)
    bottom.set_xlabel("Level index")
    bottom.grid(alpha=0.3, axis="y")
    for band in range(0, (max(xs) // 10 + 1) * 10, 10):
        for ax in (top, bottom):
            ax.axvline(band - 0.5, color="#999999", linewidth=0.5)
    fig.tight_layout()
    fig.savefig(path, dpi=100)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("logs", nargs="+", help="autoplay output files with --measure lines")
    ap.add_argument("--chart", help="write the PNG chart here")
    ap.add_argument("--per-level", action="store_true", help="print the per-level table too")
    args = ap.parse_args(argv)
    lines = []
    for name in args.logs:
        with open(name, encoding="utf-8", errors="replace") as f:
            lines.extend(f)
    games = parse(lines)
    if not games:
        print("error: no \"Measured level\" lines in the logs", file=sys.stderr)
        return 1
    if args.per_level:
        print(table(by_level(games), "level", str))
        print()
    print(table(by_band(games), "band", lambda b: f"{b}-{b + 9}"))
    if args.chart:
        chart(games, args.chart)
        print(f"Chart written: {args.chart}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
