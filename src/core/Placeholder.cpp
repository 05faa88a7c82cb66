#include "core/SceneNames.h"
