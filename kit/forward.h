#pragma once

// Declarations of the kit's classes for headers that only name them.

namespace hdi::core {

class Angle;
struct ArtboardPoint;
struct ArtboardRect;
class Annotator;
class Callback;
struct Color;
class Cursor;
class Dispatcher;
class FloatingDialog;
class HitData;
class Illustrator;
class IllustratorPreferences;
class MenuGroup;
class MenuItem;
class ModalDialog;
class Notifier;
class Panel;
class Plugin;
class Time;
class Tool;
class UID;

} // namespace hdi::core
