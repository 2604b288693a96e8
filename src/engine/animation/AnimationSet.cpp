/*
 * Turns an Animations element into an AnimationSet and works out the value of a track at a given
 * time. States directly below the document make the first layer and each Layer element adds
 * another; channels, sprites and booleans are interned into lists that all layers share. A layer's
 * names are gathered before its states are read, so that a transition can name a state further
 * down. Keys and events without a time carry a marker until the state's length is known, and are
 * placed last.
 */
#include "engine/animation/AnimationSet.h"

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

using Property = AnimationChannel::Property;

// The names stand in the order of the enum, so that a place in the list is the enum's value:
// "color" is at 4, which is Property::Color. An unlisted name gives 7, the size of the list, which
// is Property::Number. A new property must be added at the same place in both.
Property PropertyNamed(std::string_view name) {
  constexpr std::array<std::string_view, 7> kNames{"position", "rotation", "scale", "opacity",
                                                   "color",    "active",   "sprite"};
  return static_cast<Property>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin());
}

// The place of a name in a list, which takes it in if need be.
size_t Intern(std::vector<std::string>& names, std::string_view name) {
  const auto place = std::find(names.begin(), names.end(), name);
  if (place != names.end()) return static_cast<size_t>(place - names.begin());
  names.emplace_back(name);
  return names.size() - 1;
}

template <class T>
T Parsed(const FieldText& field) {
  T value{};
  ParseField(field, value);
  return value;
}

FieldText Piece(const FieldText& field, std::string_view text) {
  return {Trim(text), field.attribute, field.scope};
}

// Reads the states of one layer into a set.
class LayerReader {
 public:
  LayerReader(AnimationSet& set, Fields& fields) : _set(set), _fields(fields) {}

  std::vector<AnimationState> Read() {
    // A place in _names later serves as a place in the layer's states, so both passes have to meet
    // the states in the same order.
    for (const Element& child : _fields.Source().children) {
      const Attribute* name = child.name == "State" ? child.Find("name") : nullptr;
      if (!name) continue;
      const size_t earlier = _names.size();
      // A place below the old size means that the name was there before: with two names known,
      // repeating the first gives 0, while a new one gives 2.
      if (Intern(_names, name->value) < earlier) child.where.Fail("a second state of this name");
    }

    std::vector<AnimationState> states;
    _fields.ForEach("State", [&](Fields& fields) { states.push_back(ReadState(fields)); });
    if (states.empty()) _fields.Fail("needs a State");
    return states;
  }

 private:
  // The time of a key or an event until the state's length is known.
  static constexpr float kUntimed = -1;

  AnimationState ReadState(Fields& fields) {
    AnimationState state;
    fields.Require("name", state.name);
    ReadTransitions(fields, state);
    fields.Read("loop", state.isLoop);
    fields.Read("fade", state.fade);
    if (state.isLoop && state.next) fields.Fail("cannot both loop and go on to another");

    Ease ease = Ease::InOutSine;
    fields.Read("ease", ease);
    fields.ForEach("Track", [&](Fields& track) { ReadTracks(track, ease, state); });
    fields.ForEach("Event", [&](Fields& event) { state.events.push_back(ReadEvent(event)); });

    // Untimed keys and events stand at -1, so they neither lengthen the state nor count as beyond
    // its end.
    const float lastTime = LastTime(state);
    if (!fields.Read("length", state.length)) state.length = lastTime;
    if (state.length < lastTime) fields.Fail("has a key or an event beyond its length");
    PlaceUntimed(fields, state);
    return state;
  }

  void ReadTransitions(Fields& fields, AnimationState& state) {
    if (std::string name; fields.Read("while", name)) state.heldBy = Intern(_set.bools, name);
    // A state with neither a trigger nor a boolean answers to its own name, which therefore has to
    // be read before the transitions.
    if (!fields.Read("trigger", state.triggers) && !state.heldBy) state.triggers = {state.name};

    const auto place = [&](const std::string& name) {
      const auto found = std::find(_names.begin(), _names.end(), name);
      if (found == _names.end()) fields.Fail("names " + name + ", which is no state of its layer");
      return static_cast<size_t>(found - _names.begin());
    };
    if (std::string name; fields.Read("next", name)) state.next = place(name);
    if (std::string name; fields.Read("exit", name)) state.exit = place(name);
    std::vector<std::string> sources;
    fields.Read("from", sources);
    for (const std::string& name : sources) state.triggeredFrom.push_back(place(name));
  }

  static AnimationEvent ReadEvent(Fields& fields) {
    AnimationEvent event{.time = kUntimed};
    fields.Read("time", event.time);
    fields.Require("message", event.message);
    fields.Read("argument", event.argument);
    return event;
  }

  // One Track element makes a track for each of its nodes and properties.
  void ReadTracks(Fields& fields, Ease ease, AnimationState& state) {
    std::vector<std::string> nodes{"."};
    AnimationTrack track;
    AnimationChannel channel;
    fields.Read("node", nodes);
    fields.Read("ease", ease);
    fields.Read("phase", track.phase);
    fields.Read("optional", channel.isOptional);

    // The settings of the track are read before this, since whatever is left over is taken for a
    // property name, with its keys as the value.
    for (const Attribute& attribute : fields.TakeRest()) {
      channel.propertyName = attribute.name;
      channel.property = PropertyNamed(attribute.name);
      track.keys = ReadKeys({attribute.value, attribute, {}}, channel, ease);
      for (const std::string& node : nodes) {
        channel.node = node;
        track.channel = InternChannel(channel);
        state.tracks.push_back(track);
      }
    }
  }

  std::vector<AnimationTrack::Key> ReadKeys(const FieldText& field, const AnimationChannel& channel,
                                            Ease ease) {
    std::vector<AnimationTrack::Key> keys;
    for (const FieldText& item : field.Items(false)) {
      AnimationTrack::Key key = ReadKey(item, channel.property, ease);
      // Overrides even an ease that is written on the key itself.
      if (channel.IsDiscrete()) key.ease = Ease::Step;
      if (!keys.empty()) {
        const float before = keys.back().time;
        // PlaceUntimed judges a whole track by its first key, so the keys must be all timed or all
        // untimed. Two keys may share a time, which makes a jump in At.
        if ((before == kUntimed) != (key.time == kUntimed)) field.Fail("times only some keys");
        if (key.time < before) item.Fail("is earlier than the key before it");
      }
      keys.push_back(key);
    }
    if (keys.empty()) field.Fail("has no keys");
    return keys;
  }

  AnimationTrack::Key ReadKey(const FieldText& field, Property property, Ease ease) {
    AnimationTrack::Key key{.time = kUntimed, .ease = ease};
    std::string_view text = field.text;
    if (const size_t colon = text.find(':'); colon != text.npos) {
      key.time = Parsed<float>(Piece(field, text.substr(0, colon)));
      // Refusing negative times also keeps a written time from being mistaken for kUntimed.
      if (key.time < 0) field.Fail("is before the start");
      text.remove_prefix(colon + 1);
    }
    if (const size_t space = text.rfind(' '); space != text.npos) {
      // The last word is cut off only if it names an ease; otherwise it stays part of the value,
      // which may have spaces of its own.
      if (const std::optional<Ease> own = ParseEnum<Ease>(text.substr(space + 1))) {
        key.ease = *own;
        text = text.substr(0, space);
      }
    }
    key.value = ReadValue(Piece(field, text), property);
    return key;
  }

  Vec3 ReadValue(const FieldText& field, Property property) {
    switch (property) {
      case Property::Position: return Parsed<Vec3>(field);
      case Property::Scale: return {Parsed<Vec2>(field), 0};
      case Property::Active: return {Parsed<bool>(field) ? 1 : 0, 0, 0};
      case Property::Color: {
        const auto color = Parsed<Color>(field);
        // Alpha is dropped, as it belongs to the opacity channel.
        return {color.r, color.g, color.b};
      }
      case Property::Sprite:
        if (field.text == "rest") return {AnimationSet::kRestSprite, 0, 0};
        return {Intern(_set.sprites, field.text), 0, 0};
      default: return {Parsed<float>(field), 0, 0};
    }
  }

  // Tracks of the same node and property share one channel across all layers, which lets the
  // layers blend into the same value. The property needs no comparison, because it follows from
  // its name. One optional track makes the channel optional for all of them.
  size_t InternChannel(const AnimationChannel& channel) {
    for (size_t i = 0; i < _set.channels.size(); ++i) {
      AnimationChannel& known = _set.channels[i];
      if (known.node != channel.node || known.propertyName != channel.propertyName) continue;
      known.isOptional |= channel.isOptional;
      return i;
    }
    _set.channels.push_back(channel);
    return _set.channels.size() - 1;
  }

  static float LastTime(const AnimationState& state) {
    float last = 0;
    // The last key is the latest, since ReadKeys refuses falling times and empty lists.
    for (const AnimationTrack& track : state.tracks) last = std::max(last, track.keys.back().time);
    for (const AnimationEvent& event : state.events) last = std::max(last, event.time);
    return last;
  }

  static void PlaceUntimed(const Fields& fields, AnimationState& state) {
    for (AnimationTrack& track : state.tracks) {
      if (track.keys.front().time != kUntimed) continue;
      const size_t spans = track.keys.size() - 1;
      if (spans > 0 && state.length == 0) fields.Fail("needs a length to spread its keys over");
      // Spreads the keys evenly from the start to the end: five keys over a length of 2 are 0.5
      // apart, at 0, 0.5, 1, 1.5 and 2. A single key lands at 0 and needs no length.
      const float span = spans > 0 ? state.length / static_cast<float>(spans) : 0;
      for (size_t i = 0; i <= spans; ++i) track.keys[i].time = span * static_cast<float>(i);
    }
    // An insertion sort, in which the events before the current one are already in order. An event
    // without a time goes to the end of the state. Times 1, 3, 2 become 1, 2, 3 when the last is
    // rotated in front of the 3; events of equal time keep the order of the file.
    for (auto event = state.events.begin(); event != state.events.end(); ++event) {
      if (event->time < 0) event->time = state.length;
      const auto isLater = [&](const AnimationEvent& other) { return other.time > event->time; };
      std::rotate(std::find_if(state.events.begin(), event, isLater), event, std::next(event));
    }
  }

  AnimationSet& _set;
  Fields& _fields;
  std::vector<std::string> _names;
};

}  // namespace

// Holds the first value before the first key and the last value after the last one. There must be
// at least one key, which ReadKeys ensures.
Vec3 AnimationTrack::At(float time) const {
  const auto next = std::find_if(keys.begin(), keys.end(),
                                 [time](const Key& key) { return key.time > time + kTimeSlack; });
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;

  // The divisor is above zero even where keys share a time, because the next key lies beyond the
  // slack and the last one doesn't. Halfway through a linear stretch from 2 to 6 the share is 0.5
  // and the value 4.
  const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
  return last.value + (next->value - last.value) * share;
}

AnimationSet AnimationSet::Read(const Element& document) {
  if (document.name != "Animations") document.where.Fail("this file must start with Animations");

  AnimationSet set;
  set.file = document.where.file;
  Fields::ReadElement(document, [&](Fields& fields) {
    // Listed booleans take the first places; a state held by an unlisted one appends it while the
    // layers are read.
    fields.Read("bools", set.bools);
    fields.Read("triggers", set.unusedTriggers);
    set.layers.push_back({.states = LayerReader(set, fields).Read()});
    fields.ForEach("Layer", [&](Fields& layer) {
      set.layers.push_back({.states = LayerReader(set, layer).Read()});
      layer.Read("weight", set.layers.back().weight);
    });
  });
  return set;
}

}  // namespace qb
