/*
 * Defines the mark that keeps a symbol visible outside its shared library.
 */
#pragma once

#define HALLPROXY_EXPORT __attribute__((visibility("default")))
