'use strict';
// Keeps the events that the game sends to POST /events/<name> in the class AnalyticsEvent, which only the master key
// reads. An event is answered 200 only once it is stored: a refused one is answered 400 (the game drops it), one that
// cannot be stored now 503 (the game keeps it and sends it again later).

// Names and keys are the game's own, such as "Total Gold: ", of printable text.
const kName = /^[^\x00-\x1f\x7f]{1,100}$/;
const kMostDimensions = 50;
const kLongestValue = 256;
// The whole request, which the game's events stay far below.
const kMostEventBytes = 8 << 10;

// The dimensions as they are kept, or null when they are not text under names. The database takes no '$' or '.' in a
// key, so those become '_'.
function validDimensions(dimensions) {
  if (dimensions === undefined) return {};
  if (dimensions === null || typeof dimensions !== 'object' || Array.isArray(dimensions)) return null;
  const entries = Object.entries(dimensions);
  const valid =
    entries.length <= kMostDimensions &&
    entries.every(([key, value]) => kName.test(key) && typeof value === 'string' && value.length <= kLongestValue);
  return valid ? Object.fromEntries(entries.map(([key, value]) => [key.replace(/[$.]/g, '_'), value])) : null;
}

// The event to store, or null when it is of no shape that the game sends.
function validEvent(name, body) {
  const dimensions = validDimensions(body && body.dimensions);
  if (!kName.test(name) || dimensions === null) return null;
  return { name, dimensions };
}

async function storeEvent({ name, dimensions }) {
  const event = new Parse.Object('AnalyticsEvent', { name, dimensions });
  event.setACL(new Parse.ACL());
  await event.save(null, { useMasterKey: true });
}

module.exports = { validEvent, storeEvent, kMostEventBytes };
