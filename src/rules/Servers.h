/*
 * Lists the game servers with their numbers and their Korean and English names, as a compile-time
 * table that all including files share.
 */
#pragma once

#include <array>

struct GameServer {
    int number;
    /* Both names point to string literals, so they stay valid for the whole run and need no
       freeing. */
    const char* korean;
    const char* english;
};

/* Numbers run from 1 without a gap, so server n is at index n - 1. Keep that order when adding
   one. */
inline constexpr auto GameServers = std::to_array<GameServer>({
    {1, "바츠", "Bartz"},         {2, "지그하르트", "Sieghardt"}, {3, "카인", "Kain"},
    {4, "리오나", "Lionna"},      {5, "에리카", "Erica"},         {6, "거스틴", "Gustin"},
    {7, "드비안느", "Devianne"},  {8, "힌데미트", "Hindemith"},   {9, "테온", "Teon"},
    {10, "프란츠", "Frantz"},     {11, "루나", "Luna"},           {12, "카스티엔", "Kastien"},
    {13, "아이린", "Airin"},      {14, "스타리스", "Staris"},     {15, "세리엘", "Ceriel"},
    {16, "페이샤르", "Fehyshar"}, {17, "에르휘나", "Elhwynna"},   {18, "엘리키아", "Ellikia"},
    {19, "쉬켄", "Shikken"},      {20, "스크라이드", "Scryde"},   {21, "프리키오스", "Frikios"},
    {22, "오필리아", "Ophylia"},  {23, "샤크둔", "Shakdun"},      {24, "타지프", "Tarziph"},
    {25, "아리아", "Aria"},       {26, "에스엔", "Esenn"},        {27, "엘카디아", "Elcardia"},
    {28, "이아나", "Yiana"},      {29, "세레신", "Seresin"},      {30, "타르카이", "Tarkai"},
    {31, "카디아", "Khadia"},     {32, "로이엔", "Roien"},        {33, "갈린트", "Gallint"},
});
