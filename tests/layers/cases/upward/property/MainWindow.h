#pragma once
#include "admin/Guard.h"
#include "reminders/DueList.h"
#include "app/Window.h"
