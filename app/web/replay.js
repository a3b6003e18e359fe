// Replays what the core's DrawGraph drew (the operations of
// app/web/canvas_recording.h) on a canvas, or writes it as SVG. Smooth, as
// the desktop's screen: a line of odd width runs through the middle of its
// units, fills stay on the unit grid.
import { Op, finePerUnit, lineHeightPerPixel } from './tables.js';

export const fontFamily = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';

const decoder = new TextDecoder();

function rgb(r, g, b) { return `rgb(${r},${g},${b})`; }

function freshState(fontPixels) {
  return { pen: { color: rgb(0, 0, 0), width: 1, dotted: false }, fill: rgb(255, 255, 255), transparent: false, clip: null, font: fontPixels };
}

// Walks the operations and hands each to `target` with the state in effect.
function walk(ops, fontPixels, target) {
  let state = freshState(fontPixels);
  const saved = [];
  let i = 0;
  while (i < ops.length) {
    const op = ops[i++];
    switch (op) {
      case Op.save: saved.push(structuredClone(state)); break;
      case Op.restore: if (saved.length) state = saved.pop(); break;
      case Op.pen: state.pen = { color: rgb(ops[i], ops[i + 1], ops[i + 2]), width: ops[i + 3], dotted: ops[i + 4] !== 0 }; i += 5; break;
      case Op.fill: state.fill = rgb(ops[i], ops[i + 1], ops[i + 2]); i += 3; break;
      case Op.transparentText: state.transparent = true; break;
      case Op.clip: state.clip = [ops[i], ops[i + 1], ops[i + 2], ops[i + 3]]; i += 4; break;
      case Op.font: state.font = ops[i++]; break;
      case Op.line: target.lines(state, [[ops[i], ops[i + 1], ops[i + 2], ops[i + 3]]]); i += 4; break;
      case Op.polyline: {
        const n = ops[i++];
        target.polyline(state, ops.subarray ? ops.subarray(i, i + 2 * n) : ops.slice(i, i + 2 * n));
        i += 2 * n;
        break;
      }
      case Op.finePolyline: {
        // Positions between the units, drawn at the middle of their units.
        const n = ops[i++];
        const points = new Float64Array(2 * n);
        for (let k = 0; k < 2 * n; ++k) points[k] = ops[i + k] / finePerUnit + 0.5;
        target.polyline(state, points, true);
        i += 2 * n;
        break;
      }
      case Op.rectangle: target.rectangle(state, ops[i], ops[i + 1], ops[i + 2], ops[i + 3]); i += 4; break;
      case Op.ellipse: target.ellipse(state, ops[i], ops[i + 1], ops[i + 2], ops[i + 3]); i += 4; break;
      case Op.fillRect: target.fillRect(state, ops[i], ops[i + 1], ops[i + 2], ops[i + 3], rgb(ops[i + 4], ops[i + 5], ops[i + 6])); i += 7; break;
      case Op.text: {
        const [x, y, right, bottom, n] = [ops[i], ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4]];
        i += 5;
        const text = decoder.decode(Uint8Array.from(ops.slice(i, i + n)));
        i += n;
        target.text(state, x, y, text, right !== 0, bottom !== 0);
        break;
      }
      default: throw new Error(`unknown drawing operation ${op}`);
    }
  }
  target.end();
}

const shiftOf = (width) => (width % 2 === 1 ? 0.5 : 0);

// --- canvas ------------------------------------------------------------------

// A browser strokes a wide smoothed line through its general path filler,
// many times slower than its smoothed hairlines: a solid curve a few units
// wide is drawn as that many hairlines side by side, each point moved along
// the bisector of its two segments' normals, a little closer than a unit
// apart so that their smoothed edges overlap into one even stroke.
// Wider pens are stroked whole: hairlines that far apart show as stripes.
const kNarrowHairlines = 3;
function strokeAsHairlines(ctx, points, shift, width) {
  const n = points.length / 2;
  const normals = new Float64Array(points.length);
  const normalOf = (i, j) => {
    const dx = points[2 * j] - points[2 * i], dy = points[2 * j + 1] - points[2 * i + 1];
    const length = Math.hypot(dx, dy);
    return length > 0 ? [-dy / length, dx / length] : [0, 0];
  };
  for (let i = 0; i < n; ++i) {
    const before = i > 0 ? normalOf(i - 1, i) : [0, 0];
    const after = i + 1 < n ? normalOf(i, i + 1) : [0, 0];
    const edge = after[0] || after[1] ? after : before;
    let [x, y] = [before[0] + after[0], before[1] + after[1]];
    const length = Math.hypot(x, y);
    if (length < 1e-9) {
      [x, y] = edge;
    } else {
      x /= length;
      y /= length;
      const cosine = Math.max(0.5, Math.abs(x * edge[0] + y * edge[1]));  // longer at a bend, at most twice
      x /= cosine;
      y /= cosine;
    }
    normals[2 * i] = x;
    normals[2 * i + 1] = y;
  }
  ctx.lineWidth = 1;
  ctx.lineCap = 'butt';
  ctx.lineJoin = 'miter';
  ctx.beginPath();
  for (let k = 0; k < width; ++k) {
    const offset = (k - (width - 1) / 2) * 0.8;
    ctx.moveTo(points[0] + shift + normals[0] * offset, points[1] + shift + normals[1] * offset);
    for (let i = 1; i < n; ++i) {
      ctx.lineTo(points[2 * i] + shift + normals[2 * i] * offset, points[2 * i + 1] + shift + normals[2 * i + 1] * offset);
    }
  }
  ctx.stroke();
}

export function replayOnCanvas(ctx, ops, fontPixels) {
  let appliedClip = null;
  const applyClip = (clip) => {
    if (appliedClip === clip || (appliedClip && clip && appliedClip.join() === clip.join())) return;
    if (appliedClip) ctx.restore();
    appliedClip = null;
    if (!clip) return;
    ctx.save();
    ctx.beginPath();
    ctx.rect(clip[0], clip[1], clip[2] - clip[0], clip[3] - clip[1]);
    ctx.clip();
    appliedClip = clip;
  };
  const stroke = (state) => {
    applyClip(state.clip);
    const { pen } = state;
    ctx.strokeStyle = pen.color;
    ctx.lineWidth = pen.width;
    const round = pen.width > 1;
    ctx.lineCap = round ? 'round' : 'butt';
    ctx.lineJoin = round ? 'round' : 'miter';
    ctx.setLineDash(pen.dotted ? [1, 1] : []);
    return shiftOf(pen.width);
  };
  walk(ops, fontPixels, {
    lines(state, segments) {
      const s = stroke(state);
      ctx.beginPath();
      for (const [x1, y1, x2, y2] of segments) { ctx.moveTo(x1 + s, y1 + s); ctx.lineTo(x2 + s, y2 + s); }
      ctx.stroke();
    },
    polyline(state, points, fine = false) {
      const shift = stroke(state);
      const s = fine ? 0 : shift;
      const { width, dotted } = state.pen;
      if (width > 1 && width <= kNarrowHairlines && !dotted) {
        strokeAsHairlines(ctx, points, s, width);
        return;
      }
      ctx.beginPath();
      ctx.moveTo(points[0] + s, points[1] + s);
      for (let k = 2; k < points.length; k += 2) ctx.lineTo(points[k] + s, points[k + 1] + s);
      ctx.stroke();
    },
    rectangle(state, l, t, r, b) {
      const s = stroke(state);
      ctx.fillStyle = state.fill;
      ctx.fillRect(l, t, r - l + 1, b - t + 1);
      ctx.strokeRect(l + s, t + s, r - l, b - t);
    },
    ellipse(state, l, t, r, b) {
      const s = stroke(state);
      ctx.beginPath();
      ctx.ellipse((l + r) / 2 + s, (t + b) / 2 + s, Math.abs(r - l) / 2, Math.abs(b - t) / 2, 0, 0, 2 * Math.PI);
      ctx.fillStyle = state.fill;
      ctx.fill();
      ctx.stroke();
    },
    fillRect(state, l, t, r, b, color) {
      applyClip(state.clip);
      ctx.fillStyle = color;
      ctx.fillRect(l, t, r - l, b - t);
    },
    text(state, x, y, text, right, bottom) {
      applyClip(state.clip);
      ctx.font = `${state.font}px ${fontFamily}`;
      ctx.textAlign = right ? 'right' : 'left';
      ctx.textBaseline = bottom ? 'bottom' : 'top';
      if (!state.transparent) {
        const width = ctx.measureText(text).width, height = Math.round(lineHeightPerPixel * state.font);
        ctx.fillStyle = 'rgb(255,255,255)';
        ctx.fillRect(right ? x - width : x, bottom ? y - height : y, width, height);
      }
      ctx.fillStyle = state.pen.color;
      ctx.fillText(text, x, y);
    },
    end() { applyClip(null); },
  });
}

// --- SVG -------------------------------------------------------------------------

function escapeXml(text) {
  return text.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&apos;' }[c]));
}

// The whole SVG file of a recording, `width` x `height` units, the
// drawing moved by (shiftX, shiftY) onto a white page.
export function svgOfRecording({ ops, width, height, shiftX, shiftY, fontPixels }) {
  const clips = new Map();
  const body = [];
  const clipAttribute = (clip) => {
    if (!clip) return '';
    const key = clip.join();
    if (!clips.has(key)) clips.set(key, `clip${clips.size}`);
    return ` clip-path="url(#${clips.get(key)})"`;
  };
  const penAttributes = (state) => {
    const { pen } = state;
    const round = pen.width > 1;
    return ` stroke="${pen.color}" stroke-width="${pen.width}" stroke-linecap="${round ? 'round' : 'butt'}"` +
      ` stroke-linejoin="${round ? 'round' : 'miter'}"${pen.dotted ? ' stroke-dasharray="1 1"' : ''}${clipAttribute(state.clip)}`;
  };
  walk(ops, fontPixels, {
    lines(state, segments) {
      const s = shiftOf(state.pen.width);
      for (const [x1, y1, x2, y2] of segments) {
        body.push(`<line x1="${x1 + s}" y1="${y1 + s}" x2="${x2 + s}" y2="${y2 + s}"${penAttributes(state)}/>`);
      }
    },
    polyline(state, points, fine = false) {
      const s = fine ? 0 : shiftOf(state.pen.width);
      const list = [];
      for (let k = 0; k < points.length; k += 2) list.push(`${points[k] + s},${points[k + 1] + s}`);
      body.push(`<polyline fill="none" points="${list.join(' ')}"${penAttributes(state)}/>`);
    },
    rectangle(state, l, t, r, b) {
      const s = shiftOf(state.pen.width);
      body.push(`<rect x="${l}" y="${t}" width="${r - l + 1}" height="${b - t + 1}" fill="${state.fill}"${clipAttribute(state.clip)}/>`);
      body.push(`<rect x="${l + s}" y="${t + s}" width="${r - l}" height="${b - t}" fill="none"${penAttributes(state)}/>`);
    },
    ellipse(state, l, t, r, b) {
      const s = shiftOf(state.pen.width);
      body.push(`<ellipse cx="${(l + r) / 2 + s}" cy="${(t + b) / 2 + s}" rx="${Math.abs(r - l) / 2}" ry="${Math.abs(b - t) / 2}" fill="${state.fill}"${penAttributes(state)}/>`);
    },
    fillRect(state, l, t, r, b, color) {
      body.push(`<rect x="${l}" y="${t}" width="${r - l}" height="${b - t}" fill="${color}"${clipAttribute(state.clip)}/>`);
    },
    text(state, x, y, text, right, bottom) {
      body.push(`<text x="${x}" y="${y}" font-family="${escapeXml(fontFamily)}" font-size="${state.font}"` +
        ` text-anchor="${right ? 'end' : 'start'}" dominant-baseline="${bottom ? 'text-after-edge' : 'text-before-edge'}"` +
        ` fill="${state.pen.color}" xml:space="preserve"${clipAttribute(state.clip)}>${escapeXml(text)}</text>`);
    },
    end() {},
  });
  const defs = [...clips].map(([key, id]) => {
    const [l, t, r, b] = key.split(',').map(Number);
    return `<clipPath id="${id}"><rect x="${l}" y="${t}" width="${r - l}" height="${b - t}"/></clipPath>`;
  });
  return '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">\n` +
    `<rect width="${width}" height="${height}" fill="white"/>\n<defs>${defs.join('')}</defs>\n` +
    `<g transform="translate(${shiftX} ${shiftY})">\n${body.join('\n')}\n</g>\n</svg>\n`;
}

// The PNG of a recording: drawn on an offscreen canvas.
export function pngOfRecording({ ops, width, height, shiftX, shiftY, fontPixels }) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = 'white';
  ctx.fillRect(0, 0, width, height);
  ctx.translate(shiftX, shiftY);
  replayOnCanvas(ctx, ops, fontPixels);
  return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}
