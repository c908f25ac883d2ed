'use strict';
// What the server takes from anyone: names and passwords as the game's sign-in form makes them, the game's own boards,
// achievements and save, scores that a run can make, and events of a bounded size.

const fs = require('node:fs');
const path = require('node:path');

// The form's rules: a name of at most 64 bytes, with no control character and no '<' or '>' (names are shown in texts
// that understand tags), and a password of at least 4 bytes.
const kMostNameBytes = 64;
const kLeastPasswordBytes = 4;

// Beyond the form: letters, combining marks, the digits 0 to 9, single spaces between words, and - _ . ' only. Every
// letter is of one script, or of the scripts that one language writes together.
const kNameCharacters = /^[\p{L}\p{M}0-9 _.'-]+$/u;
const kScripts = [
  'Latin',
  'Greek',
  'Cyrillic',
  'Armenian',
  'Georgian',
  'Hebrew',
  'Arabic',
  'Devanagari',
  'Bengali',
  'Thai',
  'Hangul',
  'Hiragana',
  'Katakana',
  'Han',
].map((script) => [script, new RegExp(`\\p{Script=${script}}`, 'u')]);
const kTogether = [new Set(['Han', 'Hiragana', 'Katakana']), new Set(['Han', 'Hangul'])];

function scriptOf(letter) {
  const found = kScripts.find(([, pattern]) => pattern.test(letter));
  return found ? found[0] : null;
}

// Why a name cannot be an account's, or null when it can.
function nameRefusal(name) {
  if (typeof name !== 'string' || name === '') return 'Type a name.';
  if (Buffer.byteLength(name) > kMostNameBytes || name.trim() !== name || name.includes('  ')) {
    return 'That name cannot be used.';
  }
  // Marks go on letters, a few at a time: a pile of them hides what is under it.
  if (!kNameCharacters.test(name) || /^\p{M}|[^\p{L}]\p{M}|\p{M}{3}/u.test(name)) return 'That name cannot be used.';
  const scripts = new Set();
  for (const letter of name.match(/\p{L}/gu) || []) {
    const script = scriptOf(letter);
    if (!script) return 'That name cannot be used.';
    scripts.add(script);
  }
  const oneLanguage = scripts.size <= 1 || kTogether.some((group) => [...scripts].every((s) => group.has(s)));
  return oneLanguage ? null : 'That name cannot be used.';
}

// Letters of other scripts that look like Latin ones, so that a name written in them is the Latin name's.
const kLookAlikes = Object.fromEntries(
  [
    ['а', 'a'],
    ['в', 'b'],
    ['е', 'e'],
    ['ё', 'e'],
    ['к', 'k'],
    ['м', 'm'],
    ['н', 'h'],
    ['о', 'o'],
    ['р', 'p'],
    ['с', 'c'],
    ['т', 't'],
    ['у', 'y'],
    ['х', 'x'],
    ['ѕ', 's'],
    ['і', 'i'],
    ['ї', 'i'],
    ['ј', 'j'],
    ['ԁ', 'd'],
    ['ԛ', 'q'],
    ['ԝ', 'w'],
    ['һ', 'h'],
    ['α', 'a'],
    ['β', 'b'],
    ['ε', 'e'],
    ['η', 'n'],
    ['ι', 'i'],
    ['κ', 'k'],
    ['ν', 'v'],
    ['ο', 'o'],
    ['ρ', 'p'],
    ['τ', 't'],
    ['υ', 'u'],
    ['χ', 'x'],
    ['ω', 'w'],
  ],
);

// The form under which two names are the same account's: compatibility-normalised, case-folded (through upper case, so
// that "ß" is "ss"), and with look-alike letters of other scripts read as Latin ones.
function nameKey(name) {
  const folded = name.normalize('NFKC').toUpperCase().toLowerCase().normalize('NFKC');
  return [...folded].map((letter) => kLookAlikes[letter] ?? letter).join('');
}

function passwordRefusal(password) {
  return typeof password === 'string' && Buffer.byteLength(password) >= kLeastPasswordBytes
    ? null
    : `A password needs at least ${kLeastPasswordBytes} characters.`;
}

// The game's own boards: its high score, and the three of its other platform. A studio that names its board
// differently in the game's settings (leaderboardId) names it in VELLORA_BOARDS too.
const kBoards = new Set(
  (process.env.VELLORA_BOARDS || 'high_score,QX_01,QX_02,QX_03')
    .split(',')
    .map((board) => board.trim())
    .filter(Boolean),
);

// The game's achievements are the rows of its design table.
function designedAchievements() {
  const table = path.join(__dirname, '..', '..', 'content', 'design', 'Challenges', 'achievements.csv');
  const [header, ...rows] = fs.readFileSync(table, 'utf8').split(/\r?\n/).filter(Boolean);
  const column = header.split(',').indexOf('quest_android_id');
  return new Set(rows.map((row) => row.split(',')[column]).filter(Boolean));
}
const kAchievements = designedAchievements();

// A run scores a few thousand points a second at the most, with every multiplier at once: ten billion is more than a
// week of running without a stop, and far above any real run.
const kMostScore = 1e10;
const isScore = (value) => Number.isInteger(value) && value >= 0 && value <= kMostScore;

// The one save of a player, where the game keeps it.
const saveName = (ownerId) => `users_Data/${ownerId}/save.dat`;
// A save is the game's save file in base64; no real one comes near this.
const kMostSaveBytes = 2 << 20;
// A player's record: the seven members that the game writes, in text of this size at most.
const kMostRecordBytes = 16 << 10;

module.exports = {
  nameRefusal,
  nameKey,
  passwordRefusal,
  kBoards,
  kAchievements,
  kMostScore,
  isScore,
  saveName,
  kMostSaveBytes,
  kMostRecordBytes,
};
