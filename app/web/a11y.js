// What a screen reader hears of the page: every answer in the x or y field
// (politely, after what it is saying), every error at once, the field in
// error marked invalid and described by the explanation, and the graph in
// words after every change. The words are the core's.

const $ = (id) => document.getElementById(id);

let spokenAnswer = null;  // the x and y fields as last announced
let spokenReport = 0;
let invalidField = null;

// Called after every command with the state the core left.
export function announceState(state) {
  if (state.error) {
    if (state.reports !== spokenReport) {
      spokenReport = state.reports;
      // Emptied first, so that the same message twice is heard twice.
      $('error-region').textContent = '';
      $('error-region').textContent = state.error.message;
    }
    return;
  }
  const answer = [state.x, state.y].filter((text) => text !== '').join(',  ');
  if (spokenAnswer === null) spokenAnswer = answer;  // what the page opens with is no answer
  if (answer === spokenAnswer) return;
  spokenAnswer = answer;
  $('answer-region').textContent = answer;
}

// The field that holds the error's marker, or null when the error is gone
// or marked nowhere.
export function markInvalid(input) {
  if (invalidField === input) return;
  if (invalidField) {
    invalidField.removeAttribute('aria-invalid');
    invalidField.removeAttribute('aria-describedby');
  }
  invalidField = input;
  if (input) {
    input.setAttribute('aria-invalid', 'true');
    input.setAttribute('aria-describedby', 'explanation-message');
  }
}

// The graph's text alternative: the canvas is an image described by it.
export function describeGraph(text) {
  const description = $('graph-text');
  if (description.textContent !== text) description.textContent = text;
}
