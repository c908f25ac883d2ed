// Plays clips on the nodes of its object's Model: <Model model="..." component="Animator" clips="rig" play="idle"/>.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/clip.h"
#include "engine/render/registry.h"

namespace vellora {

class Model;
class ModelAsset;

// Clips come from the model's own file and from the shared file that `clips` names. A clip's events go to
// OnClipEvent of every component on this object. Disabling the animator leaves the nodes to others, such as a ragdoll.
class Animator : public Registered<Animator> {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;

  void UseClips(std::string_view modelName);
  bool Has(std::string_view clip) const;
  float Length(std::string_view clip) const;

  // Blends in over the clip's own blend time, or the one given. The clip that is already looping or under way carries
  // on; an unknown name is logged and changes nothing.
  void Play(std::string_view clip);
  void Play(std::string_view clip, float blendSeconds);
  // From `startFraction` of its length, at once, and the nodes are posed before this returns.
  void Restart(std::string_view clip, float startFraction = 0.0f);

  // Raising a flag plays the clip that names it.
  void SetFlag(std::string_view flag, bool raised);
  bool Flag(std::string_view flag) const;

  const std::string& Current() const;
  bool IsPlaying(std::string_view clip) const { return Current() == clip; }
  // 0..1 through the current clip.
  float Progress() const;

  void Advance(float seconds);

  float speed = 1.0f;
  bool realTime = false;  // keeps moving while the game is frozen

 private:
  struct Source {
    const Clip* clip = nullptr;
    const ModelAsset* asset = nullptr;
  };

  Source Find(std::string_view clip) const;
  const Model* Posed();
  void Begin(Source source, float blendSeconds);
  void Pose();
  void SendEvents(const Clip& clip, float from, float to);

  Ref<Model> _model;
  const ModelAsset* _boundAsset = nullptr;
  const ModelAsset* _shared = nullptr;
  Source _current;
  std::vector<int> _nodeOfChannel;
  float _time = 0.0f;
  float _blendTime = 0.0f;
  float _blendLength = 0.0f;
  std::vector<NodePose> _blendFrom;
  std::vector<NodePose> _pose;
  std::set<std::string, std::less<>> _flags;
  std::string _first;
  int _clipsBegun = 0;
};

}  // namespace vellora
