"""Achievement triggers, the easter eggs and the review prompt of the levels."""


def _achievement():
    # The win of a level holding this reports that level's achievement.
    return [{"name": "Achievement", "components": [{"kind": "UnlockAchievments"}]}]


def _easter_egg(x, y):
    def objects():
        return [{
            "name": "EasterEgg",
            "position": [x, y],
            "components": [
                {"kind": "SpriteRenderer", "sprite": "easter_egg", "size": [0.4, 0.5], "sortingOrder": -1},
                {"kind": "BoxCollider2D", "size": [0.4, 0.5], "isTrigger": True},
                {"kind": "EasterEggs"},
            ],
        }]
    return objects


def _review_prompt():
    # Winning level 20 asks the store for its review card.
    return [{"name": "ReviewButton", "components": [{"kind": "ReviewButton"}]}]


HOOKS = {
    2: _easter_egg(5.5, 3.5),      # high in the sky over the finish
    3: _achievement,
    11: _achievement,
    17: _easter_egg(-7.8, 2.5),    # above the start, against the left wall
    20: _review_prompt,
    22: _achievement,
    33: _achievement,
    38: _easter_egg(8.2, -1.25),   # on top of the pillar behind the finish
    44: _achievement,
    60: _achievement,
}
