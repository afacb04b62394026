#pragma once
// Counts every call of the global operator new (plain, array and nothrow forms) in the
// program that links anforderungen_zaehlen.cpp: for proving that a hot path allocates
// nothing.
long anforderungen_bisher();
