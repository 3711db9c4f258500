// Everything that a view is written with. docs/kit.md shows how.
#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Cards.h"
#include "shell/kit/Indicators.h"
#include "shell/kit/Labels.h"
#include "shell/kit/Menus.h"
#include "shell/kit/ModelView.h"
#include "shell/kit/Motion.h"
#include "shell/kit/Panels.h"
#include "shell/kit/Stacks.h"
