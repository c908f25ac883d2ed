'use strict';
// Keeps the events that the game sends to POST /events/<name> in the class AnalyticsEvent, which only the master key
// reads.

// Names and keys are the game's own, such as "Total Gold: ", of printable text.
const kName = /^[^\x00-\x1f\x7f]{1,100}$/;
const kMostDimensions = 50;
const kLongestValue = 4096;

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

class AnalyticsStore {
  appOpened(parameters, request) {
    return this.trackEvent('AppOpened', parameters, request);
  }

  async trackEvent(name, parameters) {
    const dimensions = validDimensions(parameters && parameters.dimensions);
    if (!kName.test(name) || dimensions === null) return {};
    const event = new Parse.Object('AnalyticsEvent', { name, dimensions });
    event.setACL(new Parse.ACL());
    await event.save(null, { useMasterKey: true });
    return {};
  }
}

module.exports = { AnalyticsStore };
