#!/usr/bin/env python3
"""Writes the sample AI decision rows (content/design/en/nodeai.csv).

Each profile lists the weights of the move facts and of the attack facts. A
fact row weighs a slot only when its if_value names that slot kind, so the
attack facts are written once per kind the sample units use: the normal
attack (4) and the three hero skills (1..3). Summoner skills get no rows:
the sample players never spend them. Random terms weigh only the normal
attack: summed over the many target cells of an area skill they would
outweigh every real reason.

Run from the repository root: tools/sample-ai-rows/make_nodeai.py
"""

ROOT = 2
ABS = 8
rows = []


def row(group, flag, type_, v=0, p=0, parm=0, imp=0):
    rows.append((group, 0, 999, flag, type_, v, p, parm, imp))


# Move facts: 1 nearest normal unit, 2 tower, 3 hero (closer is more), 4 danger
# at the cell, 5 death at the cell, 6 random, 13 special-case group 1 (beside
# an own tower: a tie-breaker, or heroes would stay home).
# Attack facts: 202/203/204 damage to a minion/tower/hero, 205/206/207 kills,
# 217 danger where the user stands, 218 death there, 221 random.
PROFILES = {
    1: ({1: 10, 2: 20, 3: 30, 4: -20, 5: -150, 6: 5, 13: 5}, 130,
        {202: 40, 203: 70, 204: 120, 205: 80, 206: 400, 207: 300, 217: -10, 218: -150}),  # Bold
    2: ({1: 5, 2: 10, 3: 10, 4: -80, 5: -400, 6: 5, 13: 5}, 100,
        {202: 50, 203: 40, 204: 90, 205: 90, 206: 300, 207: 250, 217: -40, 218: -400}),  # Careful
    3: ({1: 30, 2: 10, 3: 5, 4: -20, 5: -100, 6: 5, 13: 5}, 140,
        {202: 90, 203: 90, 204: 80, 205: 160, 206: 500, 207: 200, 217: -10, 218: -100}),  # Greedy
    4: ({1: 5, 2: 10, 3: 40, 4: -20, 5: -120, 6: 5, 13: 5}, 150,
        {202: 20, 203: 30, 204: 150, 205: 40, 206: 200, 207: 400, 217: -10, 218: -120}),  # Hunter
    5: ({1: 20, 2: 10, 3: 10, 4: -40, 5: -150, 6: 5, 13: 5}, 120,
        {202: 60, 203: 50, 204: 100, 205: 100, 206: 200, 207: 250, 217: -20, 218: -150}),  # Skirmisher
    6: ({1: 5, 2: 5, 3: 20, 4: -60, 5: -200, 6: 5, 13: 5}, 120,
        {202: 40, 203: 40, 204: 110, 205: 80, 206: 200, 207: 250, 217: -30, 218: -200}),  # Sniper
    7: ({1: 10, 2: 20, 3: 30, 4: -10, 5: -100, 6: 5, 13: 5}, 160,
        {202: 60, 203: 60, 204: 140, 205: 80, 206: 200, 207: 300, 217: -5, 218: -100}),  # Warden
}
ATTACK, HERO_SKILLS = 4, (1, 2, 3)

for group, (move, candidate, attack) in PROFILES.items():
    # A move candidate sums its facts and what could be done from its cell.
    row(group, ROOT, 0, imp=100)
    for t, imp in move.items():
        row(group, 0, t, p=(1 if t == 13 else 0), imp=imp)
    for kind in (ATTACK,) + HERO_SKILLS:
        # Skills weigh a little less than what they deal: their cost and
        # cool-down are part of the choice. A use that is worth nothing counts
        # as 0, so a wide skill's many poor cells never drag a move down.
        row(group, ROOT | ABS, 200, v=kind, imp=candidate if kind == ATTACK else candidate - 20)
        for t, imp in attack.items():
            row(group, 0, t, v=kind, imp=imp)
        if kind == ATTACK:
            row(group, 0, 221, v=kind, imp=2)
    # A struck unit standing in the pattern of special-case group 2.
    row(group, 0, 250, v=0, p=2, imp=60)
    row(group, 0, 99, v=50)

# Group 50, shared by every profile: weapons worth buying and emotes.
for weapon in (5001, 5002, 5013):
    row(50, ROOT, 100, v=weapon, imp=60)
    row(50, 0, 101, v=weapon, imp=30)
    row(50, 0, 103, v=weapon, imp=5)
    # The enemy hero hits harder than the unit (physical damage against the
    # unit's own physical damage).
    row(50, 0, 105, v=weapon, p=2, imp=20)
# Emote 1 taunts when the enemy hero is within killing reach; emote 2
# despairs when the unit cannot escape death.
row(50, ROOT, 300, v=1, imp=20)
row(50, 0, 301, v=1, imp=100)
row(50, ROOT, 300, v=2, imp=10)
row(50, 0, 302, v=2, imp=100)

with open('content/design/en/nodeai.csv', 'w') as out:
    out.write('group,turn_s,turn_e,flag,type,if_value,if_parm,parm,imp\n')
    for r in rows:
        out.write(','.join(str(x) for x in r) + '\n')
