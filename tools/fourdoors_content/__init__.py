"""Four Doors' content generator: the drawing vocabulary every content file is made of.

  palette     the colours
  primitives  shapes (R, E, P, L, T), gradients, Map (place and scale a drawing)
  symbols     Library (a content file's symbols and its writer), art, inst, on, textfield
  furniture   walls, floors, sockets, chests, decoration; the shell's backdrops and doors
  controls    push buttons, arrows, Close; tiles, dials, counters, lamps, keys (stepped faces)
  closeups    Scene: a level's hotspots, close-ups (the opening close-up), room pictures, items, marks
  items       one drawing per inventory item of the four levels (items.json)
  checker     what a level's script reaches, checked against the written file
  levels/     one module per content file set: main.py (main.json, items.json), level1.py, ...

tools/gen_content.py writes and checks every file; docs/content-generator.md says how to add a level.
"""
