// Reads a JSON list of Japanese texts and writes the same list with a zero-width space wherever one phrase ends and
// the next begins, which is where the game may break a line. Colour tags and placeholders such as {0} stay whole.
'use strict';
const {loadDefaultJapaneseParser} = require('budoux');

const kMark = '\u200b';
const kContext = '。';
const kParticles = 'をへやはがと';
const kUnbroken = /<[^>]*>|\{\d+\}/g;

function Marked(parser, text) {
  // The parser sees the words alone; `at[i]` is where its i-th character stands in the text.
  let words = '';
  const at = [];
  let from = 0;
  const addWords = (end) => {
    for (let i = from; i < end; ++i) {
      at.push(i);
      words += text[i];
    }
  };
  const unbroken = new Set();
  for (const match of text.matchAll(kUnbroken)) {
    addWords(match.index);
    from = match.index + match[0].length;
    if (match[0].startsWith('{')) {
      for (let i = match.index + 1; i < from; ++i) unbroken.add(i);
      addWords(from);
    }
  }
  addWords(text.length);

  // The parser learned from running text. At the very start of a text it lacks what came before, and there it tends
  // to cut after the first character, so it reads each text as if a sentence had just ended.
  const ends = new Set();
  let length = -kContext.length;
  for (const phrase of parser.parse(kContext + words)) {
    length += phrase.length;
    if (length > 0 && length < words.length) ends.add(at[length - 1] + 1);
  }
  // A phrase of one kana is a slip of the parser: a particle belongs to the phrase before it, and any other kana
  // starts the word after it.
  const sorted = [0, ...[...ends].sort((a, b) => a - b), text.length];
  for (let i = 1; i + 1 < sorted.length; ++i) {
    const [from, to] = [sorted[i - 1], sorted[i]];
    const lone = to - from === 1 && /[\u3041-\u309f\u30a1-\u30fa]/.test(text[from]);
    if (lone) ends.delete(kParticles.includes(text[from]) && from > 0 ? from : to);
  }

  let marked = '';
  for (let i = 0; i < text.length; ++i) {
    const besideSpace = /\s/.test(text[i]) || /\s/.test(text[i - 1] ?? ' ');
    if (ends.has(i) && !unbroken.has(i) && !besideSpace) marked += kMark;
    marked += text[i];
  }
  return marked;
}

let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => (input += chunk));
process.stdin.on('end', () => {
  const parser = loadDefaultJapaneseParser();
  process.stdout.write(JSON.stringify(JSON.parse(input).map((text) => Marked(parser, text))));
});
