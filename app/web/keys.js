// The main window's keys on the page, from the key table of the C++
// command table (tables.js): the command a key press means, by name.
import { keys } from './tables.js';

function keyMatches(binding, event) {
  const named = binding.key !== undefined ? event.key === binding.key : event.code === binding.code;
  return named && event.altKey === binding.alt && event.ctrlKey === binding.ctrl && event.shiftKey === binding.shift;
}

function characterMatches(binding, event) {
  return event.key === binding.char && event.altKey === binding.alt && !event.ctrlKey;
}

// Bindings of keys are looked at before those of characters, as the
// desktop does (the key goes down before it types); the first match counts.
export function commandOfKey(event) {
  const byKey = keys.find((b) => b.char === undefined && keyMatches(b, event));
  if (byKey) return byKey.command;
  return keys.find((b) => b.char !== undefined && characterMatches(b, event))?.command ?? null;
}

// Every command that a key of the page may send.
export const keyCommands = [...new Set(keys.map((b) => b.command))];
