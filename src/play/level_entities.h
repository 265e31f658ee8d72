#pragma once
// Hands the level loader the creators of the play code, so that loadLevel
// turns every checked record into its entity.
void installLevelCreators();
