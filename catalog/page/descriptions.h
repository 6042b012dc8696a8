// Turns the entries of the layout into descriptions of parts.
#pragma once

#include "catalog/page/layout.h"
#include "framework/parts/cel_button_info.h"
#include "framework/parts/text_info.h"

CMoxTextInfo DescribeText(const layout::Text& text, CMoxPart* parent, HFONT font);
CMoxCelButtonInfo DescribeButton(const layout::Button& button, CMoxPart* parent,
                                 CMoxEvent click = {});

// Makes a button that sends a scroll command to the part, again and again while it is held.
std::unique_ptr<CMoxPart> CreateScrollButton(CMoxButtonInfo& info, CMoxPart& scrolled,
                                             UINT command);
