#pragma once
// The form definition of the converter window: its settings and its nine
// controls with their places, texts, initial values, tab order and handlers.

#include "TFormDefinition.h"

class TForm1;

TFormDefinition<TForm1> Form1Definition();
