#pragma once

// Declarations of the kit's classes for headers that only name them.

namespace hdi::core {

class Angle;
class Art;
class ArtPath;
class ArtPluginGroup;
struct ArtboardPoint;
class ArtboardRect;
class Annotator;
class Bezier;
class Callback;
struct Color;
class Cursor;
class CurrentDocument;
class Dispatcher;
class DocumentView;
class FloatingDialog;
class HitData;
class HostApp;
class HostAppPreferences;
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
