// Reads a JSON object that holds a list of texts for each language written without spaces, Japanese ("jp") and
// traditional Chinese ("tw"), and writes the same object with a zero-width space wherever one phrase ends and the next
// begins, which is where the game may break a line. Colour tags and placeholders such as {0} stay whole.
'use strict';
const {loadDefaultJapaneseParser, loadDefaultTraditionalChineseParser} = require('budoux');

const kMark = '\u200b';
const kContext = '。';
// Particles, which end a phrase; a lone one of the first six most likely belongs to the word before it.
const kParticles = 'をへやはがとにでものね';
const kTrailing = kParticles.slice(0, 6);
const kKana = /^[\u3041-\u309f\u30a1-\u30fa]+$/;
const kHiragana = /^[\u3041-\u309f]+$/;
const kUnbroken = /<[^>]*>|\{\d+\}/g;

// Where the parser's phrases end in `text`, and the places inside placeholders, where nothing may break.
function PhraseEnds(parser, text) {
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
  return {ends, unbroken};
}

// The parser slips most on Japanese words in kana. A phrase of one kana is no phrase: a particle belongs to the phrase
// before it, and any other kana starts the word after it. A phrase of two hiragana that ends in no particle, such as
// the おば of おばあちゃん, is the start of a word that goes on in hiragana.
function MendKana(text, ends) {
  const sorted = [0, ...[...ends].sort((a, b) => a - b), text.length];
  for (let i = 1; i + 1 < sorted.length; ++i) {
    const phrase = text.slice(sorted[i - 1], sorted[i]);
    if (phrase.length === 1 && kKana.test(phrase))
      ends.delete(kTrailing.includes(phrase) && i > 1 ? sorted[i - 1] : sorted[i]);
    else if (phrase.length === 2 && kHiragana.test(phrase) && !kParticles.includes(phrase[1]) &&
             kHiragana.test(text[sorted[i]]))
      ends.delete(sorted[i]);
  }
}

function Marked(text, ends, unbroken) {
  let marked = '';
  for (let i = 0; i < text.length; ++i) {
    const besideSpace = /\s/.test(text[i]) || /\s/.test(text[i - 1] ?? ' ');
    if (ends.has(i) && !unbroken.has(i) && !besideSpace) marked += kMark;
    marked += text[i];
  }
  return marked;
}

const kLanguages = {
  jp: {load: loadDefaultJapaneseParser, mend: MendKana},
  tw: {load: loadDefaultTraditionalChineseParser, mend: () => {}},
};

let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => (input += chunk));
process.stdin.on('end', () => {
  const output = {};
  for (const [language, texts] of Object.entries(JSON.parse(input))) {
    const {load, mend} = kLanguages[language];
    const parser = load();
    output[language] = texts.map((text) => {
      const {ends, unbroken} = PhraseEnds(parser, text);
      mend(text, ends);
      return Marked(text, ends, unbroken);
    });
  }
  process.stdout.write(JSON.stringify(output));
});
