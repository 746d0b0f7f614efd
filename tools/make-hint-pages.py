#!/usr/bin/env python3
"""Writes the hint device's page pictures, content/art/hud/hint/Help_kadr_N.svg, from the page
texts (the labels of Help_L1/Kadry/Kadr_N in content/templates/Help_L1.json): a screen in the
level's colours, a heading "Level L · n / total" and the text wrapped to the screen.
Run it after changing a page's text or picture:  python3 tools/make-hint-pages.py"""
import json, os, re, textwrap, html
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
d = json.load(open(os.path.join(ROOT, "content/templates/Help_L1.json"), encoding="utf-8"))
def find(o, name):
    if o.get("name") == name: return o
    for c in o.get("children", []):
        r = find(c, name)
        if r: return r
kadry = find(d["object"], "Kadry")["children"]
theme = {  # screen colours and a pictogram per level
 "1": ("#1e2a34", "#2f3a48", "#8a4b2a", '<g id="mark" transform="translate(676 58)" fill="none" stroke="#c89b3c" stroke-width="5"><circle r="20" stroke-dasharray="8 5"/><circle r="7" fill="#c89b3c"/></g>'),
 "2": ("#241e34", "#3b3250", "#b8733a", '<g id="mark" transform="translate(676 58)" fill="none" stroke="#c89b3c" stroke-width="5" stroke-linecap="round"><path d="M0 -24 V0 q0 14 -12 14 q-10 0 -10 -10"/><path d="M-12 -24 h24"/></g>'),
 "3": ("#1e1624", "#2a1f33", "#9bd36a", '<g id="mark" transform="translate(676 58)" stroke="#c89b3c" stroke-width="3"><path d="M-18 2 q0 -24 18 -24 q18 0 18 24 v6 h-8 v8 h-20 v-8 h-8z" fill="#e9dcc0"/><circle cx="-7" cy="0" r="5" fill="#2a1f33"/><circle cx="7" cy="0" r="5" fill="#2a1f33"/></g>'),
 "4": ("#0c2226", "#123238", "#2f7f8f", '<g id="mark" transform="translate(676 58)" stroke="#c89b3c" stroke-width="3"><path d="M0 -24 q18 22 18 34 a18 18 0 0 1 -36 0 q0 -12 18 -34z" fill="#2f7f8f"/></g>'),
}
tpl = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 740 500">
  <defs>
    <radialGradient id="screen" cx="0.5" cy="0.45" r="0.75">
      <stop offset="0" stop-color="{c1}"/>
      <stop offset="1" stop-color="{c0}"/>
    </radialGradient>
    <pattern id="lines" width="4" height="4" patternUnits="userSpaceOnUse">
      <rect width="4" height="1.5" fill="#000000" opacity="0.18"/>
    </pattern>
  </defs>
  <!-- hint page {idx}: {head} -->
  <rect id="screen" width="740" height="500" fill="url(#screen)"/>
  <rect width="740" height="500" fill="url(#lines)"/>
  <rect x="30" y="96" width="680" height="3" fill="{accent}" opacity="0.8"/>
  {mark}
  <text id="head" x="40" y="74" font-family="DejaVu Serif, serif" font-weight="bold" font-size="40" fill="#c89b3c">{head}</text>
  <g id="text" font-family="DejaVu Sans, sans-serif" font-size="{fs}" fill="#e9dcc0">
{lines}
  </g>
{vignette}  <path d="M24 18 q340 -14 692 0" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.12"/>
</svg>
'''
names = []
for k in kadry:
    i = int(k["name"].split("_")[1])
    label = k["sprite"]["label"]
    m = re.match(r"Level ([1-4]) - (\d+)/(\d+): (.+)", label)
    if not m:
        raise SystemExit('%s: the page text must read "Level L - n/total: text", found "%s"' % (k["name"], label))
    lvl, n, tot, body = m.groups()
    body = body[0].upper() + body[1:]
    c0, c1, accent, mark = theme[lvl]
    width, fs = (34, 33) if len(body) < 110 else (38, 30)
    wrapped = textwrap.wrap(body, width)
    # A page may have a picture under its text (tools/hint-vignettes/Help_kadr_N.svg: SVG
    # elements in the page's 740 x 500 units, drawn in the band below y = 320).
    vpath = os.path.join(ROOT, "tools/hint-vignettes/Help_kadr_%d.svg" % i)
    vignette = open(vpath, encoding="utf-8").read() if os.path.exists(vpath) else ""
    if vignette and len(wrapped) > 4:
        raise SystemExit("%s: the text takes %d lines, a page with a picture holds 4" % (k["name"], len(wrapped)))
    if len(wrapped) > 7:
        raise SystemExit("%s: the text takes %d lines, the screen holds 7" % (k["name"], len(wrapped)))
    y0 = 160
    step = int(fs * 1.45)
    lines = "\n".join('    <text x="40" y="%d">%s</text>' % (y0 + j * step, html.escape(t)) for j, t in enumerate(wrapped))
    head = "Level %s \u00b7 %s / %s" % (lvl, n, tot)
    name = "Help_kadr_%d" % i
    open(os.path.join(ROOT, "content/art/hud/hint/%s.svg" % name), "w", encoding="utf-8").write(
        tpl.format(c0=c0, c1=c1, accent=accent, mark=mark, idx=i, head=head, fs=fs, lines=lines,
                   vignette=vignette))
    names.append((k["name"], name))
print("wrote %d hint pages" % len(names))
