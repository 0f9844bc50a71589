#pragma once
// IEvent: the marker base of every event record. Records are small values; each handler receives
// its own copy.
struct IEvent {};
