// Reads the desktop program's snapshot pictures: 8-bit palette PNG files,
// as RGB bytes, three to a pixel, row after row.
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

export function readPalettePng(bytes) {
  if (!bytes.subarray(0, 8).equals(signature)) throw new Error('not a PNG file');
  let width = 0;
  let height = 0;
  let palette = null;
  const data = [];
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 3 || body[12] !== 0) throw new Error('not an 8-bit palette PNG');
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  if (!palette) throw new Error('PNG without a palette');
  const filtered = inflateSync(Buffer.concat(data));
  const indexes = Buffer.alloc(width * height);
  for (let y = 0; y < height; ++y) {
    const filter = filtered[y * (width + 1)];
    const row = filtered.subarray(y * (width + 1) + 1, (y + 1) * (width + 1));
    for (let x = 0; x < width; ++x) {
      const left = x > 0 ? indexes[y * width + x - 1] : 0;
      const up = y > 0 ? indexes[(y - 1) * width + x] : 0;
      const upLeft = x > 0 && y > 0 ? indexes[(y - 1) * width + x - 1] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      indexes[y * width + x] = (row[x] + predictor) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < indexes.length; ++i) {
    palette.copy(rgb, i * 3, indexes[i] * 3, indexes[i] * 3 + 3);
  }
  return { width, height, rgb };
}
