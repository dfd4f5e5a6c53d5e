// The results files' JSON: an object of plain values, or a list of them, on
// one line (a sample or a repetition a line), the rest indented.
export function readable(v, indent = '') {
  const plain = (x) => x === null || typeof x !== 'object';
  const flat = (x) => plain(x) || (Object.values(x).every(plain) && JSON.stringify(x).length <= 600);
  if (flat(v)) return JSON.stringify(v);
  const inner = indent + ' ';
  if (Array.isArray(v))
    return `[\n${v.map((e) => inner + readable(e, inner)).join(',\n')}\n${indent}]`;
  return `{\n${Object.entries(v).map(([k, e]) => `${inner}${JSON.stringify(k)}: ${readable(e, inner)}`)
    .join(',\n')}\n${indent}}`;
}
