/*
 * Plays one clip at a time on a model's nodes, blending in from whatever pose they had. A request
 * looks the clip up, makes sure that the model's nodes exist, and then records the clip, the
 * starting pose and the node that each channel drives. Each advance moves the time on, poses the
 * nodes, sends the events that were passed, and may go on to the next clip. Since event handlers
 * can start clips themselves, a running count of clips begun tells the advance when to stop.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/log.h"
#include "engine/render/catalogue.h"
#include "engine/render/model.h"
#include "engine/render/model_asset.h"

namespace vellora {

void Animator::Bind(Binder& bind) {
  ReadAsset(bind, "clips", _shared, ModelAsset::Find);
  bind.Field("play", _first);
  bind.Field("speed", speed);
  bind.Field("realTime", realTime);
  Posed();
}

void Animator::OnEnabled() {
  Registered::OnEnabled();
  // An animator that is enabled again carries on with its clip, so the first one starts only when
  // there is none.
  if (!_current.clip && !_first.empty()) Restart(_first);
}

void Animator::UseClips(std::string_view modelName) { _shared = ModelAsset::Find(modelName); }

// The model that this poses, once it has something to show.
const Model* Animator::Posed() {
  if (!_model) _model = Owner().GetInChildren<Model>();
  if (!_model || !_model->Asset()) return nullptr;
  if (_model->Asset() != _boundAsset) {
    _boundAsset = _model->Asset();
    _model->CreateNodes();
    // Channel and pose lists were made for the old asset's nodes, so its clip cannot go on.
    _current = {};
  }
  return _model;
}

Animator::Source Animator::Find(std::string_view name) const {
  const Model* model = _model ? _model.Get() : Owner().GetInChildren<Model>();
  // The model's own file comes first, so its clip wins over a shared one of the same name.
  for (const ModelAsset* asset : {model ? model->Asset() : nullptr, _shared}) {
    if (const Clip* clip = asset ? asset->FindClip(name) : nullptr) return {clip, asset};
  }
  return {};
}

bool Animator::Has(std::string_view clip) const { return Find(clip).clip != nullptr; }

float Animator::Length(std::string_view name) const {
  const Clip* clip = Find(name).clip;
  return clip ? clip->length : 0.0f;
}

void Animator::Play(std::string_view name) {
  const Clip* clip = Find(name).clip;
  Play(name, clip ? clip->blend : 0.0f);
}

void Animator::Play(std::string_view name, float blendSeconds) {
  const Source source = Find(name);
  if (!source.clip || !Posed()) {
    Log::Warning("{} has no clip called \"{}\"", Owner().Path(), name);
    return;
  }
  // Asked after Posed, which may have cleared the current clip. A clip that does not loop can be
  // played again once its time is up.
  const bool isUnderWay = source.clip == _current.clip && (source.clip->loop || _time < source.clip->length);
  if (!isUnderWay) Begin(source, _current.clip ? blendSeconds : 0.0f);
}

void Animator::Restart(std::string_view name, float startFraction) {
  // Without a current clip, Play can neither take this one as under way nor blend. An unknown name
  // leaves the current clip alone.
  if (Has(name)) _current = {};
  Play(name, 0.0f);
  if (!IsPlaying(name)) return;
  // Half of a clip of 2 seconds starts at 1, and events before that are not sent.
  _time = startFraction * _current.clip->length;
  Pose();
}

void Animator::SetFlag(std::string_view flag, bool raised) {
  if (!raised) {
    _flags.erase(std::string(flag));
    return;
  }
  // Raising a flag that is already up plays nothing, and lowering one does not stop its clip.
  if (!_flags.emplace(flag).second || !Posed()) return;
  for (const ModelAsset* asset : {_boundAsset, _shared}) {
    if (!asset) continue;
    const auto clip = std::ranges::find(asset->clips, flag, &Clip::flag);
    if (clip != asset->clips.end()) return Play(clip->name);
  }
}

bool Animator::Flag(std::string_view flag) const { return _flags.contains(flag); }

const std::string& Animator::Current() const {
  static const std::string kNone;
  return _current.clip ? _current.clip->name : kNone;
}

float Animator::Progress() const { return _current.clip ? InverseLerp(0.0f, _current.clip->length, _time) : 0.0f; }

// Posed must have succeeded first, since the model and its asset are used unchecked.
void Animator::Begin(Source source, float blendSeconds) {
  _current = source;
  _time = _blendTime = 0.0f;
  _blendLength = blendSeconds;
  ++_clipsBegun;

  _blendFrom.clear();
  // Taken from the nodes as they stand, so a clip that cuts into another's blend does not jump.
  for (const Ref<Object>& node : _model->Nodes()) _blendFrom.push_back(node ? NodePose::Of(*node) : NodePose{});
  _nodeOfChannel.clear();
  for (const Clip::Channel& channel : source.clip->channels) {
    const bool isOwn = source.asset == _boundAsset;
    // A shared clip numbers the nodes of its own file, so they are matched by name. Pose skips a
    // negative index.
    _nodeOfChannel.push_back(isOwn ? channel.node : _boundAsset->IndexOfNode(source.asset->nodes[channel.node].name));
  }
}

void Animator::Advance(float seconds) {
  if (!Posed() || !_current.clip || seconds <= 0.0f) return;
  // Refers to the clip in its asset, so it holds even if a handler changes the current one.
  const Clip& clip = *_current.clip;
  const float from = _time;
  const float to = from + seconds * std::max(speed, 0.0f);
  const bool wraps = clip.loop && clip.length > 0.0f && to >= clip.length;
  _time = wraps ? Wrap(to, clip.length) : to;
  // Blending runs on plain seconds, whatever the speed.
  _blendTime += seconds;
  Pose();

  // A handler may play something else, and then has the last word.
  const int clipsBegun = _clipsBegun;
  // With length 2, going from 1.9 by 0.3 at speed 1 wraps to 0.2 and sends events from 1.9 up to
  // 2.3, then from 0 up to 0.2. The bound beyond the length lets in an event set at exactly 2.
  SendEvents(clip, from, wraps ? clip.length + seconds : to);
  if (wraps && clipsBegun == _clipsBegun) SendEvents(clip, 0.0f, _time);
  // Strictly past the end, so that an event at the very end goes out before the next clip takes
  // over.
  if (!clip.loop && to > clip.length && !clip.next.empty() && clipsBegun == _clipsBegun) Play(clip.next);
}

void Animator::SendEvents(const Clip& clip, float from, float to) {
  for (const Clip::Event& event : clip.events) {
    // The start counts and the end does not, so an event on the border of two advances is sent
    // once.
    if (event.time < from || event.time >= to) continue;
    Notify(Owner(), [&](Component& component) { component.OnClipEvent(event.name); });
  }
}

void Animator::Pose() {
  const std::vector<ModelAsset::Node>& nodes = _boundAsset->nodes;
  _pose.resize(nodes.size());
  // Starting from rest returns nodes that the clip does not drive to their rest pose.
  std::ranges::transform(nodes, _pose.begin(), &ModelAsset::Node::rest);

  for (size_t i = 0; i < _nodeOfChannel.size(); ++i) {
    if (_nodeOfChannel[i] < 0) continue;
    const Clip::Channel& channel = _current.clip->channels[i];
    const Vec4 value = channel.Sample(_time);
    NodePose& pose = _pose[_nodeOfChannel[i]];
    switch (channel.property) {
      // As an offset, so that one clip fits bodies of any build.
      case Clip::Property::Position:
        // If the clip's node rests at height 1 and is keyed at 0.9, a body whose node rests at 1.5
        // gets 1.4. For the model's own clips this comes to the keyed value.
        pose.position += Vec3(value) - _current.asset->nodes[channel.node].rest.position;
        break;
      case Clip::Property::Rotation:
        // Samples hold w last, while the constructor takes it first.
        pose.rotation = Quat(value.w, value.x, value.y, value.z);
        break;
      case Clip::Property::Scale:
        pose.scale = value;
        break;
    }
  }

  // A blend length of 0 is never blending, which also keeps smoothstep from dividing by zero.
  const bool isBlending = _blendTime < _blendLength;
  const float share = isBlending ? glm::smoothstep(0.0f, _blendLength, _blendTime) : 1.0f;
  for (size_t i = 0; i < _pose.size(); ++i) {
    // One index serves the model's nodes, the asset's nodes and the saved pose, so all three must
    // keep the same order.
    Object* node = _model->Nodes()[i];
    if (node) (isBlending ? NodePose::Mix(_blendFrom[i], _pose[i], share) : _pose[i]).ApplyTo(*node);
  }
}

}  // namespace vellora
