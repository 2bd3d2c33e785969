# Reads an SVG picture with xml.etree (failing on a document that is not
# well-formed) and prints its size, every text, and per stroke colour the
# number of polylines and the box around their points:
#   size W H | text CONTENT | stroke #RRGGBB COUNT XMIN YMIN XMAX YMAX
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == SVG + "svg", root.tag
print("size", root.get("width"), root.get("height"))
for text in root.iter(SVG + "text"):
    print("text", text.text)
boxes = {}
for line in root.iter(SVG + "polyline"):
    points = [tuple(float(v) for v in p.split(",")) for p in line.get("points").split()]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    count, box = boxes.get(line.get("stroke"), (0, None))
    new = (min(xs), min(ys), max(xs), max(ys))
    if box:
        new = (min(box[0], new[0]), min(box[1], new[1]), max(box[2], new[2]), max(box[3], new[3]))
    boxes[line.get("stroke")] = (count + 1, new)
for colour, (count, box) in sorted(boxes.items()):
    print("stroke", colour, count, *("%g" % v for v in box))
