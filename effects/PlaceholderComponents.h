// Components that scene objects carry without any behaviour: VibAni (a vibration marker
// of the HUD) and ColliderFix (a marker on touch areas). They exist so layouts that name
// them load; nothing reads them.
#pragma once
#include "platform/core/Component.h"

class VibAni : public engine::Component {};

class ColliderFix : public engine::Component {};
