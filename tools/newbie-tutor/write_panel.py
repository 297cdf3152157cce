#!/usr/bin/env python3
"""Writes the newbie tutorial list "Panel_newbie_tutor" (content/gui/panels).

Each of its three entries carries a copy of the small reward card
(content/gui/parts/RewardItemSmall.json) with the card's references moved
under the entry, so the card draws as it does everywhere else. Run it again
after changing the card part.

    tools/newbie-tutor/write_panel.py            (rewrites the panel)
    tools/newbie-tutor/write_panel.py --check    (exit 1 if the panel would change)
"""

import copy
import json
import pathlib
import sys

TOP = pathlib.Path(__file__).resolve().parents[2]
GUI = TOP / "content" / "gui"
OUT = GUI / "panels" / "Panel_newbie_tutor.json"
DEPTH = 30  # above the lobby's pages


def moved_references(node, prefix):
    """The card's "@path" references, relative to the panel's root."""
    if isinstance(node, dict):
        return {k: moved_references(v, prefix) for k, v in node.items()}
    if isinstance(node, list):
        return [moved_references(v, prefix) for v in node]
    if isinstance(node, str) and node.startswith("@"):
        rest = node[1:]
        return "@" + prefix + ("/" + rest if rest else "")
    return node


def shifted_depths(node, by):
    if isinstance(node, dict):
        out = {}
        for k, v in node.items():
            out[k] = v + by if k == "depth" and isinstance(v, int) else shifted_depths(v, by)
        return out
    if isinstance(node, list):
        return [shifted_depths(v, by) for v in node]
    return node


def label(text, width, height, size, depth, color="#FFFFFF"):
    return {"type": "UILabel", "text": text, "width": width, "height": height, "depth": depth,
            "fontSize": size, "color": color, "effect": "Outline", "effectColor": "#202020"}


def sprite(reference, width, height, depth, collider=False, color=None):
    s = {"type": "UISprite", "sprite": reference, "width": width, "height": height, "depth": depth,
         "spriteType": "Sliced"}
    if collider:
        s["collider"] = True
    if color:
        s["color"] = color
    return s


def button(name, position, caption, width=440, height=96, color="cell_green"):
    return {"name": name, "position": position,
            "components": [sprite("art/atlas/board.json#" + color, width, height, DEPTH + 4, True), {"type": "UIButton"}],
            "children": [{"name": "label", "components": [label(caption, width - 24, height - 16, 30, DEPTH + 5, "#202020")]}]}


def panel():
    card = json.loads((GUI / "parts" / "RewardItemSmall.json").read_text())
    entries, groups = [], []
    for j in range(3):
        base = "tutorialPage/entry%d" % j
        reward = copy.deepcopy(card)
        reward = shifted_depths(moved_references(reward, base + "/reward"), DEPTH + 6)
        reward["name"] = "reward"
        reward["position"] = [-250, 0, 0]
        reward["scale"] = [0.7, 0.7, 1]
        entry = {"name": "entry%d" % j, "position": [0, 230 - 200 * j, 0],
                 "children": [button("btnLevel", [30, 0, 0], "Tutorial %d" % (j + 1), 380, 110),
                              {"name": "clear", "position": [290, 44, 0],
                               "components": [sprite("art/atlas/social.json#clear", 120, 48, DEPTH + 8)]},
                              reward]}
        entries.append(entry)
        groups.append({"btnLevel": "@" + base + "/btnLevel", "spTutorClear": "@" + base + "/clear",
                       "rhRewardItem": "@" + base + "/reward"})
    return {
        "name": "Panel_newbie_tutor",
        "components": [
            {"type": "UIPanel", "depth": DEPTH},
            {"type": "PanelNewbieTutor", "levelPage": "@levelPage",
             "btnLvevl": ["@levelPage/btnLevel0", "@levelPage/btnLevel1", "@levelPage/btnLevel2"],
             "spBack": "@back", "tutorialPage": "@tutorialPage", "title": "@title", "btnBackTut": "@btnBack",
             "gpTutorialLevel": groups, "tutorBtn": "@tutorBtn", "transHitFx": "@hitFx"},
        ],
        "children": [
            {"name": "back", "components": [sprite("art/atlas/rewardcards.json#card_small", 720, 1280, DEPTH, True,
                                                   "#101828")]},
            {"name": "title", "position": [0, 470, 0], "components": [label("Tutorials", 600, 70, 48, DEPTH + 2)]},
            # Hidden until a YesOrNo opening asks the player's experience.
            {"name": "levelPage", "active": False, "children": [
                {"name": "question", "position": [0, 300, 0],
                 "components": [label("How well do you know tactics games?", 640, 60, 32, DEPTH + 2)]},
                button("btnLevel0", [0, 130, 0], "I am new to them"),
                button("btnLevel1", [0, -10, 0], "I have played some"),
                button("btnLevel2", [0, -150, 0], "Skip the tutorial", color="cell_blue")]},
            {"name": "tutorialPage", "components": [sprite("art/atlas/rewardcards.json#card_small", 660, 680, DEPTH + 1,
                                                           False, "#2A3448")],
             "children": entries},
            button("btnBack", [-310, -460, 0], "Back", 100, 72, "cell_red"),
            {"name": "tutorBtn", "components": [sprite("art/atlas/board.json#cell_green", 160, 64, DEPTH + 10)],
             "children": [{"name": "label", "components": [label("Go!", 140, 48, 28, DEPTH + 11, "#202020")]}]},
            {"name": "hitFx", "components": [sprite("art/fx/particles.json#ring", 160, 160, DEPTH + 12)]},
        ],
    }


def main():
    text = json.dumps(panel(), indent=2, ensure_ascii=False) + "\n"
    if "--check" in sys.argv[1:]:
        sys.exit(0 if OUT.read_text() == text else 1)
    OUT.write_text(text)


if __name__ == "__main__":
    main()
