#pragma once
// A particle style: the template every particle is made from. Setters may be
// called at any time; a change reaches only the particles made afterwards.
#include <memory>
#include <string>

#include "level/linked_list.h"
#include "platform/types.h"

class tPartStyle;
using PartStyleRef = std::shared_ptr<tPartStyle>;

class tPartStyle {
public:
    int ALPHA_MODE = 0;        // 0 fade-in, 1 fade-out, 2 free
    int ROTATION_MODE = 0;     // recorded only
    int RANDOM_DIRECTION = 0;  // 1: every particle gets a random direction
    int RandomColor = 0;       // 1: every particle gets a random colour
    int FORCE_DIRECTION = 0;   // 1: particles take the direction their emitter hands on
    int timer = 0;             // clock at creation
    int dur = 1000;            // ms; the fade-in mode's lifetime and the -1 step count
    int dur_fuzzy = 0;
    int tipo = 0;
    int imgx = 0, imgy = 0;
    int OutScreen = 0;
    float rot = 0.0f;
    float alpha = 1.0f;
    int scol[3] = {0, 0, 0};
    int dcol[3] = {0, 0, 0};
    float ex1 = 0.0f, ey1 = 0.0f, ex2 = 0.0f, ey2 = 0.0f;  // emission area
    float emiss_fuzzy = 0.0f;
    float dx = 0.0f, dy = 0.0f;
    float speed_fuzzy = 0.0f;  // used by random directions only
    float gx = 0.0f, gy = 0.0f;
    float rot_i = 0.0f;
    float rot_fuz = 0.0f;
    float alpha_i = 0.0f;
    float gx_i = 0.0f, gy_i = 0.0f;
    float x = 0.0f, y = 0.0f;
    float sx = 1.0f, sy = 1.0f;
    float sx_i = 0.0f, sy_i = 0.0f;
    float fdx = 0.0f, fdy = 0.0f;
    platform::ImageHandle imagePointer;  // none: particles are 2 x 2 rectangles
    int image = -1;                      // still frame; -1 draws the rectangle
    int imageStart = 0, ImageEnd = 0;
    int ImageSpeed = 125;  // ms per animation frame
    int imageLooped = 0;   // 1: play once, then the particle ends
    int imageTimer = 0;
    PartStyleRef emitter_style;  // set: each particle emits particles of that style
    int emitter_delay = 100;
    int emitter_timer = 0;

    tPartStyle();

    void SetOutScreen(int flag);
    void SetEmitter(const PartStyleRef& style, int delayMs);
    // Every setting, in a style that styleList does not hold.
    PartStyleRef Copy() const;
    // Styles are never stored in files.
    int Save(const std::string& path);
    int Load(const std::string& path);
    // A new style with the defaults, white, entered in styleList.
    static PartStyleRef Create();
    void Reset();
    void Clear();
    void SetGravity(float ax, float ay);
    void SetImage(const platform::ImageHandle& picture, int frame);
    void SetAnimImage(int looped, const platform::ImageHandle& picture, int first, int last,
                      int msPerFrame);
    // Both x bounds first, then both y bounds.
    void EmissionArea(float x1, float x2, float y1, float y2, float fuzz);
    // All particles of the style share the one duration drawn here.
    void Duration(int d, int fuzz);
    void SetSize(float sizeX, float sizeY);
    // n = -1 means dur. The change goes on past the target.
    void SizeTo(float sx0, float sy0, float sx1, float sy1, int n);
    void RotateTo(float a0, float a1, int n);
    int Size();
    void Rotate(float angle, float step, float fuzz);
    void FadeIn(float a0, int n);
    void FadeOut(float a0, int n);
    void SetDirection(float dirX, float dirY, float speedFuzz);
    int DirectionTo();
    void SetColor(int r, int g, int b);
    int OnDestroy();
    // Free alpha mode; the arguments are not used.
    void AlphaFade(float a, float b, int n);
    // At exit: detaches the live particles from their styles and pictures,
    // then empties styleList. Defined with the particle list.
    static void ClearAll();

private:
    int stepsOrDuration(int n) const { return n == -1 ? dur : n; }
};

// Every style made by Create.
extern LinkedList<tPartStyle> styleList;
