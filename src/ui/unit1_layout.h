#pragma once

// The main window's form description: window properties and one row per
// control in creation order. Included by unit1.cpp only.

#include <array>

#include "platform/forms/layout.h"
#include "platform/forms/system_colors.h"
#include "ui/unit1.h"

namespace grafici::unit1 {

inline constexpr FormLayout kForm1Layout{
    "Grafici", 231, 87, 763, 471, clBtnShadow, {clMaroon, -11, fsRegular}, true, true};

using Row = ControlRow<TForm1>;
using K = ControlKind;
using C = CursorKind;
inline constexpr TColor kNone = kDefaultColor;
inline constexpr std::uint8_t kBold = fsBold;
inline constexpr std::uint8_t kBoldItalic = fsBold | fsItalic;

// clang-format off
inline constexpr std::array<Row, 36> kForm1Controls{{
  // kind      name       left top  w    h   caption                                       font                        colour    visible tab    cursor      accessible name label for  handler
  {{K::Label,  "Label1",  312,   0, 154, 29, "Quembrol",                                   {clLime, -24, kBold},       clNavy,   true,  kNoTab, C::Default, nullptr,        nullptr},  nullptr},
  {{K::Label,  "Label2",  192,  32, 451, 29, "Grafico di funzioni razionali, x  in [a,b]", {clLime, -24, kBoldItalic}, clNavy,   true,  kNoTab, C::Default, nullptr,        nullptr},  nullptr},
  {{K::Label,  "Label3",    8, 128,  24, 24, "a=",                                         {clRed, -19, kBold},        kNone,    true,  kNoTab, C::Default, nullptr,        "Edit1"},  nullptr},
  {{K::Label,  "Label4",    8, 160,  25, 24, "b=",                                         {clRed, -19, kBold},        kNone,    true,  kNoTab, C::Default, nullptr,        "Edit2"},  nullptr},
  {{K::Label,  "Label5",  144, 104,  62, 24, "Inf(F)=",                                    {clRed, -19, kBold},        kNone,    true,  kNoTab, C::Default, nullptr,        "Edit3"},  nullptr},
  {{K::Label,  "Label6",  136, 176,  77, 24, "Sup(F)=",                                    {clRed, -19, kBold},        kNone,    true,  kNoTab, C::Default, nullptr,        "Edit4"},  nullptr},
  {{K::Label,  "Label7",  384,  64, 189, 24, "F(x)=Num(x)/Den(x)",                         {clAqua, -19, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        nullptr},  nullptr},
  {{K::Label,  "Label8",  144, 136,  65, 24, "per X=",                                     {clBlue, -19, kBold},       kNone,    true,  kNoTab, C::Default, nullptr,        "Edit5"},  nullptr},
  {{K::Label,  "Label9",  144, 216,  65, 24, "per X=",                                     {clBlue, -19, kBold},       kNone,    true,  kNoTab, C::Default, nullptr,        "Edit6"},  nullptr},
  {{K::Label,  "Label10", 368,  96, 234, 24, "Num=a'x^3+b'x^2+c'x+d'",                     {clAqua, -19, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        nullptr},  nullptr},
  {{K::Label,  "Label11", 360, 168, 248, 24, "Den=a''x^3+b''x^2+c''x+d''",                 {clAqua, -19, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        nullptr},  nullptr},
  {{K::Label,  "Label12", 352, 136,  25, 20, "a'=",                                        {clAqua, -16, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        "Edit7"},  nullptr},
  {{K::Label,  "Label13", 432, 136,  25, 20, "b'=",                                        {clAqua, -16, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        "Edit8"},  nullptr},
  {{K::Label,  "Label14", 512, 136,  25, 20, "c'=",                                        {clAqua, -16, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        "Edit9"},  nullptr},
  {{K::Label,  "Label15", 600, 136,  25, 20, "d'=",                                        {clAqua, -16, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        "Edit10"}, nullptr},
  {{K::Label,  "Label16", 352, 200,  26, 20, "a''=",                                       {clAqua, -16, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        "Edit11"}, nullptr},
  {{K::Label,  "Label17", 432, 200,  26, 20, "b''=",                                       {clAqua, -16, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        "Edit12"}, nullptr},
  {{K::Label,  "Label18", 512, 200,  26, 20, "c''=",                                       {clAqua, -16, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        "Edit13"}, nullptr},
  {{K::Label,  "Label19", 600, 200,  26, 20, "d''=",                                       {clAqua, -16, kBold},       clMaroon, true,  kNoTab, C::Default, nullptr,        "Edit14"}, nullptr},
  {{K::Edit,   "Edit1",    32, 120,  57, 32, nullptr,                                      {clRed, -19, kBold},        kNone,    true,  0,      C::Default, "a=",           nullptr},  &TForm1::Edit1Change},
  {{K::Edit,   "Edit2",    32, 160,  57, 32, nullptr,                                      {clRed, -19, kBold},        kNone,    true,  1,      C::Default, "b=",           nullptr},  &TForm1::Edit2Change},
  {{K::Button, "Button1",   8, 216,  97, 33, "Disegna",                                    {clMaroon, -19, kBold},     kNone,    true,  2,      C::Help,    nullptr,        nullptr},  &TForm1::Button1Click},
  {{K::Button, "Button2",  24, 344,  65, 41, "Esci",                                       {clMaroon, -19, kBold},     kNone,    true,  3,      C::HSplit,  nullptr,        nullptr},  &TForm1::Button2Click},
  {{K::Edit,   "Edit3",   208,  96,  65, 32, nullptr,                                      {clRed, -19, kBold},        kNone,    false, 4,      C::Default, "Inf(F)=",      nullptr},  nullptr},
  {{K::Edit,   "Edit4",   208, 168,  65, 32, nullptr,                                      {clRed, -19, kBold},        kNone,    false, 5,      C::Default, "Sup(F)=",      nullptr},  nullptr},
  {{K::Edit,   "Edit5",   208, 128,  65, 32, nullptr,                                      {clBlue, -19, kBold},       kNone,    false, 6,      C::Default, "per X= (Inf)", nullptr},  nullptr},
  {{K::Edit,   "Edit6",   200, 208,  65, 32, nullptr,                                      {clBlue, -19, kBold},       kNone,    false, 7,      C::Default, "per X= (Sup)", nullptr},  nullptr},
  {{K::Edit,   "Edit7",   376, 136,  41, 28, nullptr,                                      {clAqua, -16, kBold},       clMaroon, true,  8,      C::Default, "a'=",          nullptr},  nullptr},
  {{K::Edit,   "Edit8",   456, 136,  41, 28, nullptr,                                      {clAqua, -16, kBold},       clMaroon, true,  9,      C::Default, "b'=",          nullptr},  nullptr},
  {{K::Edit,   "Edit9",   536, 136,  41, 28, nullptr,                                      {clAqua, -16, kBold},       clMaroon, true,  10,     C::Default, "c'=",          nullptr},  nullptr},
  {{K::Edit,   "Edit10",  624, 136,  41, 28, nullptr,                                      {clAqua, -16, kBold},       clMaroon, true,  11,     C::Default, "d'=",          nullptr},  nullptr},
  {{K::Edit,   "Edit11",  376, 200,  41, 28, nullptr,                                      {clAqua, -16, kBold},       clMaroon, true,  12,     C::Default, "a''=",         nullptr},  nullptr},
  {{K::Edit,   "Edit12",  456, 200,  41, 28, nullptr,                                      {clAqua, -16, kBold},       clMaroon, true,  13,     C::Default, "b''=",         nullptr},  nullptr},
  {{K::Edit,   "Edit13",  536, 200,  41, 28, nullptr,                                      {clAqua, -16, kBold},       clMaroon, true,  14,     C::Default, "c''=",         nullptr},  nullptr},
  {{K::Edit,   "Edit14",  624, 200,  41, 28, nullptr,                                      {clAqua, -16, kBold},       clMaroon, true,  15,     C::Default, "d''=",         nullptr},  nullptr},
  {{K::Edit,   "Edit15",  288, 272, 233, 32, nullptr,                                      {clRed, -19, kBoldItalic},  kNone,    false, 16,     C::Default, "Messaggio",    nullptr},  nullptr},
}};
// clang-format on

}  // namespace grafici::unit1
