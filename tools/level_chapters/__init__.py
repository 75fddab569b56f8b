"""The sixty levels, a file per chapter. Importing this package registers every level in
level_parts.LEVELS; SCENERY gathers the chapters' scenery by level number."""
from . import chapter_1, chapter_2, chapter_3, chapter_4

SCENERY = {**chapter_1.SCENERY, **chapter_2.SCENERY, **chapter_3.SCENERY, **chapter_4.SCENERY}
