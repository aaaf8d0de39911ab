// Where a window's texts and boxes are drawn, read off a screenshot of its client
// area: for each label the box of its ink (the pixels near its text colour) and
// for each edit box and button the box of its light face, each searched for
// within a margin around the control's place. The page's window and the desktop
// window are measured alike and compared edge by edge.
import { execFileSync } from "node:child_process";

// The margin around a control within which its ink is looked for.
export const kSearchMargin = 6;

// A PNG's pixels as { width, height, rgb } (ImageMagick's convert).
export function readRgb(png) {
  const size = execFileSync("identify", ["-format", "%w %h", png], { encoding: "utf8" }).trim().split(" ");
  const rgb = execFileSync("convert", [png, "-depth", "8", "rgb:-"], { maxBuffer: 1 << 26 });
  return { width: Number(size[0]), height: Number(size[1]), rgb };
}

// The page's controls as the document places them: name, kind, rectangle and
// text colour.
export function controlsOf(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("#form > *")].map((e) => {
      const r = e.getBoundingClientRect();
      const colour = getComputedStyle(e).color.match(/\d+/g).slice(0, 3).map(Number);
      return { name: e.id, kind: e.classList[0], text: e.textContent, colour,
               rect: [Math.round(r.left), Math.round(r.top), Math.round(r.right), Math.round(r.bottom)] };
    }));
}

const within = (x, y, rect) => x >= rect[0] && x < rect[2] && y >= rect[1] && y < rect[3];

// The box of the pixels for which inside() holds near rect, leaving out those
// that lie on the places of `others` and not on rect's own.
function boxOf(image, rect, inside, others = []) {
  const [left, top, right, bottom] = rect;
  let box = null;
  for (let y = Math.max(0, top - kSearchMargin); y < Math.min(image.height, bottom + kSearchMargin); ++y) {
    for (let x = Math.max(0, left - kSearchMargin); x < Math.min(image.width, right + kSearchMargin); ++x) {
      if (!within(x, y, rect) && others.some((other) => within(x, y, other))) continue;
      const i = (y * image.width + x) * 3;
      if (!inside(image.rgb[i], image.rgb[i + 1], image.rgb[i + 2])) continue;
      if (!box) box = [x, y, x + 1, y + 1];
      box = [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x + 1), Math.max(box[3], y + 1)];
    }
  }
  return box;
}

// { name: [left, top, right, bottom] } of every label with a text, edit box and
// button; null where nothing was found.
export function inkBoxes(image, controls) {
  const boxes = {};
  const labels = controls.filter((control) => control.kind === "label" && control.text.trim() !== "");
  for (const control of controls) {
    if (control.kind === "label" && control.text.trim() !== "") {
      const [r, g, b] = control.colour;
      const others = labels.filter((other) => other !== control).map((other) => other.rect);
      boxes[control.name] = boxOf(image, control.rect,
                                  (R, G, B) => (R - r) ** 2 + (G - g) ** 2 + (B - b) ** 2 < 80 * 80, others);
    } else if (control.kind === "edit" || control.kind === "button") {
      boxes[control.name] = boxOf(image, control.rect, (R, G, B) => Math.min(R, G, B) >= 200);
    }
  }
  return boxes;
}
