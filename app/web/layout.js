// What the style sheet needs to know of the page's layout: where the graph
// stands (the tool windows keep to it, clear of the fields and the formula
// buttons), and the formula font of the setup (its face, its height against
// the standard one, its weight), as the desktop's long fields take it.
import { standardFormulaFontHeight } from './tables.js';

const root = document.documentElement.style;

export function followGraphPlace(box) {
  const place = () => {
    const at = box.getBoundingClientRect();
    root.setProperty('--graph-top', `${at.top}px`);
    root.setProperty('--graph-right', `${at.right}px`);
    root.setProperty('--graph-bottom', `${at.bottom}px`);
    root.setProperty('--graph-width', `${at.width}px`);
    root.setProperty('--graph-height', `${at.height}px`);
  };
  new ResizeObserver(place).observe(box);
  addEventListener('resize', place);
  place();
}

// `font` is the state's [face, height, weight].
export function showFormulaFont([face, height, weight]) {
  // A quoted family name: a quote or backslash in a setup's name is left out.
  if (face) root.setProperty('--formula-family', `"${face.replace(/["\\]/g, '')}"`);
  else root.removeProperty('--formula-family');
  root.setProperty('--formula-scale', String(height > 0 ? height / standardFormulaFontHeight : 1));
  root.setProperty('--formula-weight', String(weight > 0 ? weight : 'normal'));
}
