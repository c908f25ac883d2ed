'use strict';
// Keeps the events that the game sends to POST /events/<name> in the class AnalyticsEvent, which only the master key reads.

const kName = /^[A-Za-z0-9_]{1,64}$/;
const kMostDimensions = 50;
const kLongestText = 256;

function validDimensions(dimensions) {
  if (dimensions === undefined) return {};
  if (dimensions === null || typeof dimensions !== 'object' || Array.isArray(dimensions)) return null;
  const entries = Object.entries(dimensions);
  const valid =
    entries.length <= kMostDimensions &&
    entries.every(([key, value]) => kName.test(key) && typeof value === 'string' && value.length <= kLongestText);
  return valid ? dimensions : null;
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
