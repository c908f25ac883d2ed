// Forward declarations of the widgets, so that a screen's header stays light.
#pragma once

namespace vellora {
class Object;
}

namespace vellora::ui {
class Button;
class Group;
class Image;
class Rect;
class ScrollView;
class Text;
class TextInput;
}  // namespace vellora::ui
